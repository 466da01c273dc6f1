#!/usr/bin/env bash
# Installs what is missing, builds in Release with the tests, and runs them all headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build-tests" libgtest-dev libgmock-dev -- -DTRAJECTOIRE_TESTS=ON
cd "$here/build-tests"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
