#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

namespace trajectoire::bench {

// Prints the runs as the console reporter does and keeps them by benchmark
// name, so that figures of different benchmarks of the same run can be set
// beside each other once all have run.
class FigureReporter final : public benchmark::ConsoleReporter {
 public:
  // In colour only on a terminal, as the default reporter is.
  FigureReporter();
  void ReportRuns(const std::vector<Run>& runs) override;

  // Runs are named by function and arguments: "BM_UnpacedRun/1000". A run
  // repeated gives its median, reported after the repetitions.
  // CPU time per iteration, in seconds.
  std::optional<double> CpuSeconds(const std::string& name) const;
  std::optional<double> Counter(const std::string& name, const std::string& counter) const;

 private:
  std::map<std::string, Run> runs_;
};

}  // namespace trajectoire::bench
