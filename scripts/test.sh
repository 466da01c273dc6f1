#!/usr/bin/env bash
# Installs what is missing, builds in Release with the tests, and runs them all headless.
# Usage: scripts/test.sh [--sanitize]
#   --sanitize  builds them in build-asan with AddressSanitizer and UndefinedBehaviorSanitizer,
#               which stop a test at the first fault and report leaks at its exit.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$here/build-tests
options=(-DTRAJECTOIRE_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=$here/build-asan
  options+=(-DTRAJECTOIRE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1
  export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1
fi
"$here/scripts/setup.sh" "$build_dir" libgtest-dev libgmock-dev xvfb xdotool x11-apps x11-utils \
  desktop-file-utils appstream dpkg-dev file -- "${options[@]}"
cd "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
