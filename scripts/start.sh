#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program, build/src/trajectoire.
# Without a display it says so at once, before installing or building anything, with the line
# that runs it on a virtual display instead (Xvfb, installed by that line where it is missing).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  install_xvfb=$(bash "$here/scripts/install-packages.sh" --print-line xvfb)
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are both unset): start it from a desktop session," >&2
  echo "or on a virtual display with:" >&2
  echo "  ${install_xvfb:+$install_xvfb && }xvfb-run -a -s '-screen 0 1024x768x24' bash $0" >&2
  exit 1
fi
"$here/scripts/setup.sh" release
exec "$here/build/src/trajectoire"
