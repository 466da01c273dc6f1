#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and prints their figures beside the goals.
# Arguments go to Google Benchmark, e.g. --benchmark_filter=DrawScene for the painting alone.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" bench libbenchmark-dev
QT_QPA_PLATFORM=offscreen "$here/build-bench/bench/trajectoire_bench" "$@"
