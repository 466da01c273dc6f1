#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <fstream>

#include "animation_export/animation_export.h"
#include "experiment/run_length.h"
#include "main_window/main_window.h"

namespace trajectoire::bench {
namespace {

using std::chrono::milliseconds;
using WallClock = std::chrono::steady_clock;

// The window as the program shows it, driven through its own controls.
class Window {
 public:
  // Shown, painted and settled before any run, as a class sees it: what
  // showing it costs is not a run's.
  explicit Window(milliseconds stepSlot, const LessonTools& tools = {}) : form_(stepSlot, tools) {
    form_.show();
    Settle();
  }

  void SetSpeed(int stepsPerSecond) {
    form_.findChild<QScrollBar*>(QStringLiteral("HscSpeed"))->setValue(stepsPerSecond);
  }
  // Returns once the run has landed.
  void Run() { form_.findChild<QAbstractButton*>(QStringLiteral("cmdRun"))->click(); }
  int Samples() const { return form_.samples().lstX.ListCount(); }
  // Opens or closes the data window, and lets it be shown and painted, as a
  // window opened before the run is.
  void ShowDataWindow(bool open) {
    if (DataWindowOpen() != open) form_.ToggleDataWindow();
    Settle();
  }
  static void Settle() {
    QEventLoop settling;
    QTimer::singleShot(500, &settling, &QEventLoop::quit);
    settling.exec();
  }
  bool DataWindowOpen() const {
    const auto* data = form_.findChild<QWidget*>(QStringLiteral("DataWindow"));
    return data && data->isVisible();
  }

 private:
  MainWindow form_;
};

double ProcessCpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMiB() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

double SecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double>(WallClock::now() - start).count();
}

// Every lesson tool on: the run seen from the cart, with every arrow and the legend.
const LessonTools kEveryTool{ViewFrame::Cart, true, true, true};

void UnpacedRun(benchmark::State& state, const LessonTools& tools) {
  const auto speed = static_cast<std::int16_t>(state.range(0));
  const int steps = StepsOfRun(speed);
  Window window(milliseconds{0}, tools);
  window.SetSpeed(speed);
  for (auto _ : state) {
    const auto start = WallClock::now();
    const double cpuStart = ProcessCpuSeconds();
    window.Run();
    state.counters["steps"] = steps;
    state.counters["steps_per_s"] = steps / SecondsSince(start);
    state.counters["cpu_s"] = ProcessCpuSeconds() - cpuStart;
  }
  if (window.Samples() != 17) state.SkipWithError("the run did not land");
}
void BM_UnpacedRun(benchmark::State& state) { UnpacedRun(state, {}); }
BENCHMARK(BM_UnpacedRun)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
void BM_UnpacedRunEveryTool(benchmark::State& state) { UnpacedRun(state, kEveryTool); }
BENCHMARK(BM_UnpacedRunEveryTool)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The same run played off screen into an animated GIF, as --export-animation and Ctrl+E do.
void BM_ExportAnimation(benchmark::State& state) {
  const int speed = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const double cpuStart = ProcessCpuSeconds();
    const auto bytes = ExportAnimation(speed, [](int, int) { return true; });
    state.counters["cpu_s"] = ProcessCpuSeconds() - cpuStart;
    state.counters["KiB"] = static_cast<double>(bytes->size()) / 1024;
  }
}
BENCHMARK(BM_ExportAnimation)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The pace holds when the run lasts its steps' slots; the event loop sleeps in between.
void PacedRun(benchmark::State& state, const LessonTools& tools) {
  Window window(experiment::stepSlot, tools);
  for (auto _ : state) {
    const auto start = WallClock::now();
    const double cpuStart = ProcessCpuSeconds();
    window.Run();
    const double wall = SecondsSince(start);
    const double cpu = ProcessCpuSeconds() - cpuStart;
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = cpu;
    state.counters["cpu_per_wall_%"] = 100 * cpu / wall;
  }
  if (window.Samples() != 17) state.SkipWithError("the run did not land");
}
void BM_PacedRun(benchmark::State& state) { PacedRun(state, {}); }
BENCHMARK(BM_PacedRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
void BM_PacedRunEveryTool(benchmark::State& state) { PacedRun(state, kEveryTool); }
BENCHMARK(BM_PacedRunEveryTool)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Paced runs with the data window open and closed in turn, so that whatever
// else the machine does weighs on both alike; the next run empties the open
// window, as a class sees it.
void BM_PacedRunWithDataWindow(benchmark::State& state) {
  constexpr int kPairs = 3;
  Window window(experiment::stepSlot);
  for (auto _ : state) {
    double cpu[2] = {0, 0};
    for (int pair = 0; pair < kPairs; ++pair) {
      for (const bool open : {false, true}) {
        window.ShowDataWindow(open);
        const double cpuStart = ProcessCpuSeconds();
        window.Run();
        cpu[open] += ProcessCpuSeconds() - cpuStart;
      }
    }
    state.counters["cpu_closed_s"] = cpu[false];
    state.counters["cpu_open_s"] = cpu[true];
    state.counters["open_over_closed"] = cpu[true] / cpu[false];
  }
  if (window.Samples() != 17) state.SkipWithError("the run did not land");
}
BENCHMARK(BM_PacedRunWithDataWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Whatever a run keeps for good is there after the first; what is still
// growing after ten is kept step by step or run by run.
void BM_ResidentAfterRuns(benchmark::State& state) {
  Window window(milliseconds{0});
  window.SetSpeed(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    window.Run();
    const double afterFirst = ResidentMiB();
    for (int run = 2; run <= 10; ++run) window.Run();
    const double afterTenth = ResidentMiB();
    state.counters["rss_first_MiB"] = afterFirst;
    state.counters["rss_tenth_MiB"] = afterTenth;
    state.counters["growth_MiB"] = afterTenth - afterFirst;
  }
}
BENCHMARK(BM_ResidentAfterRuns)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace trajectoire::bench
