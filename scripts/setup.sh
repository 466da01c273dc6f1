#!/usr/bin/env bash
# Installs what is missing (Debian packages), then configures and builds a preset of CMakePresets.json.
# Usage: scripts/setup.sh PRESET [extra packages...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=$1
shift
# qt6-tools-dev and qt6-l10n-tools build the translations in; qt6-translations-l10n holds the toolkit's own.
bash "$here/scripts/install-packages.sh" cmake g++ make qt6-base-dev qt6-charts-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
  libgif-dev fonts-urw-base35 fontconfig "$@"
cd "$here"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
