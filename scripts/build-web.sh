#!/usr/bin/env bash
# Installs what is missing (Debian packages), then builds the web page:
# build-web/trajectoire.html, one file that any browser opens from disk.
# Usage: scripts/build-web.sh [--tests]
#   --tests  also builds the toolkit-free libraries' tests for node (GoogleTest from its sources).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
testing=OFF
packages=(emscripten cmake make python3)
if [ "${1:-}" = "--tests" ]; then
  testing=ON
  packages+=(googletest)
fi
bash "$here/scripts/install-packages.sh" --no-recommends "${packages[@]}"
# Debian's emscripten finds its JavaScript packages (acorn) in Debian's folder
# for them, which a node not installed from Debian does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$here" -B "$here/build-web" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing
cmake --build "$here/build-web" -j "$(nproc)"
echo "The page: build-web/trajectoire.html (open it in a browser, from disk)"
