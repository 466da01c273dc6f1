#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start it from a desktop session, or under a virtual one: xvfb-run -s '-screen 0 1024x768x24' bash scripts/start.sh" >&2
  exit 1
fi
exec "$here/build/src/trajectoire"
