#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and prints their figures beside the goals:
# first offscreen, then the paced run on a real X server (Xvfb) at 100% and at 200%, where the
# window's pixels reach a display, each beside the floor: a bare widget repainting a small rectangle
# at the same pace; at 100% also the export beside an unpaced run on screen. Arguments go to Google
# Benchmark, e.g. --benchmark_filter=DrawScene for the painting alone; they skip the runs on the X server.
# scripts/instructions.sh counts the instructions of the paced runs and the floor, which do not vary.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" bench libbenchmark-dev xvfb
bench=$here/build-bench/bench/trajectoire_bench
QT_QPA_PLATFORM=offscreen "$bench" "$@"
[ $# -gt 0 ] && exit 0
# The CPU of one paced run varies with what else the machine does, by a third from one run to the
# next: each is run five times, in random turns with the floor, and their medians set beside each other.
beside_floor=(--benchmark_repetitions=5 --benchmark_enable_random_interleaving=true)
echo; echo "On an X server (Xvfb), 1024 x 768 at 100%, with the export beside an unpaced run on screen:"
xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb "$bench" "${beside_floor[@]}" \
  --benchmark_filter='BM_PacedRun/|BM_PacedRunEveryTool|BM_FloorWidget|BM_UnpacedRun/100/|BM_ExportAnimation/100/'
echo; echo "On an X server (Xvfb), 2048 x 1536 at 200%:"
xvfb-run -a -s '-screen 0 2048x1536x24' env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$bench" "${beside_floor[@]}" \
  --benchmark_filter='BM_PacedRun/|BM_PacedRunEveryTool|BM_FloorWidget'
