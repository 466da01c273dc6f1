#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format (the repository's .clang-format) makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  bash scripts/install-packages.sh clang-format
fi
git ls-files -z '*.cpp' '*.h' ':!third_party' | xargs -0 clang-format --dry-run --Werror
echo "Formatting: every source as clang-format writes it."
