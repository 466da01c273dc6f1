/*
 * Extends the console reporter. It prints each run as usual and also keeps the successful single
 * runs and median aggregates, keyed as "function/args", so CpuSeconds and Counter can look them up
 * once every benchmark has run.
 */
#include "bench/figure_reporter.h"

#include <unistd.h>

namespace trajectoire::bench {

// Uses colour and the default layout on a terminal, and the tabular layout when output is piped.
FigureReporter::FigureReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
    const std::string& args = run.run_name.args;
    // A later run under the same key overwrites the earlier one. The median, reported after the
    // repetitions, is therefore the value that stays.
    runs_[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run;
  }
}

std::optional<double> FigureReporter::CpuSeconds(const std::string& name) const {
  const auto run = runs_.find(name);
  if (run == runs_.end()) return std::nullopt;
  // The adjusted CPU time is in the run's time unit. For example, 2500 in microseconds divided by
  // the multiplier of 1e6 gives 0.0025 s.
  return run->second.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run->second.time_unit);
}

std::optional<double> FigureReporter::Counter(const std::string& name, const std::string& counter) const {
  const auto run = runs_.find(name);
  if (run == runs_.end()) return std::nullopt;
  const auto value = run->second.counters.find(counter);
  if (value == run->second.counters.end()) return std::nullopt;
  return value->second.value;
}

}  // namespace trajectoire::bench
