#!/usr/bin/env bash
# Installs what is missing (Debian packages), then configures and builds a preset of CMakePresets.json.
# Usage: scripts/setup.sh PRESET [extra packages...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=$1
shift
bash "$here/scripts/install-packages.sh" cmake g++ make qt6-base-dev qt6-charts-dev libgif-dev fonts-urw-base35 fontconfig "$@"
cd "$here"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
