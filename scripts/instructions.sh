#!/usr/bin/env bash
# Counts with valgrind's callgrind the instructions of a step of a paced run at 100, beside the
# floor's whole tick (the bare widget of bench.sh), on an X server (Xvfb) at 100% and at 200%.
# The CPU times bench.sh prints vary with the machine's state, the floor's by as much as three
# times within the hour; these counts do not. It takes some two minutes once built.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" bench libbenchmark-dev xvfb valgrind
bench=$here/build-bench/bench/trajectoire_bench
# A run at 100 is 1,668 steps, and the floor ticks as many times.
steps=1668

# Prints the instructions a step of one benchmark, counted only inside `collect`.
per_step() {
  local scale=$1 filter=$2 collect=$3 log
  log=$(mktemp)
  xvfb-run -a -s '-screen 0 2048x1536x24' env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect="$collect" \
    "$bench" --benchmark_filter="$filter" >/dev/null 2>"$log"
  local collected
  # The largest count is the benchmark's: a child it forks reports its own.
  collected=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log" | sort -n | tail -1)
  rm -f "$log"
  echo $((collected / steps))
}

printf '%-34s %12s %12s\n' "Instructions a step" "100%" "200%"
# The floor's ticks all come inside its one event loop.
for row in "the floor, a whole tick|BM_FloorWidget|QEventLoop::exec(QFlags<QEventLoop::ProcessEventsFlag>)" \
  "paced run, every tool off|BM_PacedRun/|trajectoire::ThrowDemo::Run()" \
  "paced run, every tool on|BM_PacedRunEveryTool|trajectoire::ThrowDemo::Run()"; do
  IFS='|' read -r name filter collect <<<"$row"
  printf '%-34s %12s %12s\n' "$name" "$(per_step 1 "$filter" "$collect")" "$(per_step 2 "$filter" "$collect")"
done
