/*
 * Runs every registered benchmark inside a QApplication, keeps their results in a FigureReporter,
 * and then prints a table of figures. Each figure is a counter or a ratio taken from named runs,
 * printed beside its goal and a verdict. The figures and their goals are built once, from the Qt
 * platform the run uses. A figure is printed only when every run it reads has reported.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/figure_reporter.h"

namespace trajectoire::bench {
namespace {

// A figure of this run and, unless it is only there to compare with, the goal it is held to.
struct Figure {
  // The row label, printed left-aligned in a 56-wide column.
  const char* name;
  // Returns nothing when a run it reads is absent, and the row is then skipped.
  std::function<std::optional<double>(const FigureReporter&)> measure;
  const char* goal;
  // Null means the figure is shown for comparison only: the row gets no verdict, and its goal is
  // empty.
  std::function<bool(double)> met;
};

// If either side is missing, the whole figure is missing, so a filtered-out benchmark drops the
// row rather than printing a half-made ratio.
std::optional<double> Ratio(std::optional<double> numerator, std::optional<double> denominator) {
  if (!numerator || !denominator) return std::nullopt;
  return *numerator / *denominator;
}

// On a real X server the window's pixels go to the display at every step;
// offscreen they go nowhere. The goals differ accordingly.
struct Screen {
  std::string name;
  const char* goal;
  double limit;
  bool onScreen;
};

// Any platform other than xcb counts as offscreen, with a limit of 5. On xcb, a device pixel ratio
// of 1.5 or 2 gives "X server at 200%" with a limit of 4, and a ratio of 1 gives a limit of 3.
// This needs qApp, so it must run after main has built the QApplication.
Screen ScreenOfThisRun() {
  const double scale = qApp->devicePixelRatio();
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return {"offscreen", "< 5", 5, false};
  if (scale > 1) return {"X server at 200%", "< 4", 4, true};
  return {"X server at 100%", "< 3", 3, true};
}

std::vector<Figure> Figures() {
  // These statics are set on the first call, from PrintFigures after all runs. They outlive the
  // list, so the c_str() pointers taken from them stay valid.
  static const Screen screen = ScreenOfThisRun();
  static const std::string pacedCpu = "paced run at 100, % of one core, " + screen.name;
  // The export draws off screen wherever it runs; the run it is held to is the one the screen
  // shows, which costs more than one off screen.
  static const std::string exportCpu =
      std::string("export at 100, CPU / unpaced ") + (screen.onScreen ? "on-screen" : "offscreen") + " run's";
  // Rows print in this order. The wall-clock goal of 16.69 s +- 2% accepts any value from 16.356
  // to 17.024 s.
  return {
      {"DrawScene, no samples / Cls",
       [](const FigureReporter& r) { return Ratio(r.CpuSeconds("BM_DrawScene/empty"), r.CpuSeconds("BM_Cls")); }, "",
       nullptr},
      {"DrawScene, 17 samples / Cls",
       [](const FigureReporter& r) { return Ratio(r.CpuSeconds("BM_DrawScene/landing"), r.CpuSeconds("BM_Cls")); },
       "<= 4", [](double ratio) { return ratio <= 4; }},
      {"every lesson tool, 17 samples / Cls",
       [](const FigureReporter& r) { return Ratio(r.CpuSeconds("BM_LessonScene/ground"), r.CpuSeconds("BM_Cls")); }, "",
       nullptr},
      {"unpaced run at 1000, steps per second",
       [](const FigureReporter& r) { return r.Counter("BM_UnpacedRun/1000", "steps_per_s"); }, ">= 5000",
       [](double rate) { return rate >= 5000; }},
      {"unpaced run at 1000, every lesson tool, steps per second",
       [](const FigureReporter& r) { return r.Counter("BM_UnpacedRunEveryTool/1000", "steps_per_s"); }, ">= 5000",
       [](double rate) { return rate >= 5000; }},
      {"paced run at 100, wall-clock seconds",
       [](const FigureReporter& r) { return r.Counter("BM_PacedRun", "wall_s"); }, "16.69 +- 2%",
       [](double seconds) { return std::abs(seconds - 16.69) <= 0.02 * 16.69; }},
      {pacedCpu.c_str(), [](const FigureReporter& r) { return r.Counter("BM_PacedRun", "cpu_per_wall_%"); },
       screen.goal, [](double percent) { return percent < screen.limit; }},
      {"paced run at 100, every lesson tool, CPU / every tool off",
       [](const FigureReporter& r) {
         // Both cpu_s values are the process CPU seconds of one whole paced run.
         return Ratio(r.Counter("BM_PacedRunEveryTool", "cpu_s"), r.Counter("BM_PacedRun", "cpu_s"));
       },
       "<= 1.5", [](double ratio) { return ratio <= 1.5; }},
      {"paced runs at 100, CPU with the data window / without",
       [](const FigureReporter& r) { return r.Counter("BM_PacedRunWithDataWindow", "open_over_closed"); }, "<= 1.2",
       [](double ratio) { return ratio <= 1.2; }},
      {"paced run at 100 / bare widget, CPU",
       [](const FigureReporter& r) {
         // The bare widget ticks as many times as the paced run has steps, so this ratio is the
         // cost above that floor.
         return Ratio(r.Counter("BM_PacedRun", "cpu_s"), r.Counter("BM_FloorWidget", "cpu_s"));
       },
       "<= 1.2", [](double ratio) { return ratio <= 1.2; }},
      {"paced run at 100, every lesson tool / bare widget, CPU",
       [](const FigureReporter& r) {
         return Ratio(r.Counter("BM_PacedRunEveryTool", "cpu_s"), r.Counter("BM_FloorWidget", "cpu_s"));
       },
       "<= 1.2", [](double ratio) { return ratio <= 1.2; }},
      {"resident growth over 10 runs, MiB",
       [](const FigureReporter& r) { return r.Counter("BM_ResidentAfterRuns/100", "growth_MiB"); }, "<= 1",
       [](double growth) { return growth <= 1; }},
      {"export at 100, KiB", [](const FigureReporter& r) { return r.Counter("BM_ExportAnimation/100", "KiB"); },
       "<= 300", [](double kib) { return kib <= 300; }},
      {exportCpu.c_str(),
       [](const FigureReporter& r) {
         // The unary + turns the capture-less lambda into a function pointer, so both branches of
         // the conditional share a type with nullptr. Offscreen, the row has no goal or verdict.
         return Ratio(r.Counter("BM_ExportAnimation/100", "cpu_s"), r.Counter("BM_UnpacedRun/100", "cpu_s"));
       },
       screen.onScreen ? "<= 1" : "", screen.onScreen ? +[](double ratio) { return ratio <= 1; } : nullptr},
      {"export at 1000, CPU / unpaced run's",
       [](const FigureReporter& r) {
         // Both runs are at 1000 steps per second, so the export must cost less CPU than playing
         // the same run unpaced.
         return Ratio(r.Counter("BM_ExportAnimation/1000", "cpu_s"), r.Counter("BM_UnpacedRun/1000", "cpu_s"));
       },
       "< 1", [](double ratio) { return ratio < 1; }},
  };
}

// A figure whose benchmarks were filtered out is left out.
void PrintFigures(const FigureReporter& reporter) {
  // The header widths match the row format below: 56, 12 and 12.
  std::printf("\n%-56s %12s  %-12s\n", "Figure", "value", "goal");
  for (const Figure& figure : Figures()) {
    if (const auto value = figure.measure(reporter)) {
      // An empty verdict for comparison-only figures, otherwise "met" or "MISSED".
      const char* verdict = !figure.met ? "" : figure.met(*value) ? "met" : "MISSED";
      std::printf("%-56s %12.3f  %-12s %s\n", figure.name, *value, figure.goal, verdict);
    }
  }
}

}  // namespace
}  // namespace trajectoire::bench

// The order matters here. The platform defaults to offscreen only when unset, before QApplication
// reads it. Initialize removes the benchmark flags before QApplication sees the arguments, and any
// argument left unrecognized ends the run with 1. The QApplication exists before any benchmark
// builds widgets, and the figures are printed only after every run has reported.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);
  trajectoire::bench::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  trajectoire::bench::PrintFigures(reporter);
  benchmark::Shutdown();
  return 0;
}
