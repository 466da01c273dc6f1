#!/usr/bin/env bash
# Installs what is missing, builds in Release with the tests, and runs them all headless; then the
# core's alone, without Qt, and the web page's (scripts/test-web.sh).
# Usage: scripts/test.sh [--sanitize]
#   --sanitize  builds them in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer,
#               which stop a test at the first fault and report leaks at its exit.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=tests
[ "${1:-}" = "--sanitize" ] && preset=sanitize
"$here/scripts/setup.sh" "$preset" libgtest-dev xvfb xdotool xclip x11-apps x11-utils weston qt6-wayland \
  desktop-file-utils appstream dpkg-dev file lintian
cd "$here"
ctest --preset "$preset" -j "$(nproc)"
# The core alone, without Qt, and the web page, once: their code is the same with or without the
# sanitizers.
if [ "$preset" = tests ]; then
  cmake --preset core
  cmake --build --preset core -j "$(nproc)"
  ctest --preset core -j "$(nproc)"
  bash "$here/scripts/test-web.sh"
fi
