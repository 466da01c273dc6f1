#include <benchmark/benchmark.h>

#include "animation/draw_scene.h"
#include "animation/experiment.h"
#include "animation/scene_area.h"
#include "animation/throw_motion.h"
#include "main_window/layout.h"
#include "qt_surface/qt_drawing_surface.h"

namespace trajectoire::bench {
namespace {

// The window's drawing area with the user coordinates the window gives it.
struct WindowSurface {
  WindowSurface() { surface.Scale(kSceneUpperLeft, kSceneLowerRight); }
  QtDrawingSurface surface{kScenePixelWidth, kScenePixelHeight};
};

// The samples and positions of the last step of a run at 100 steps per
// second: the scene at its busiest, with every one of the 17 samples.
struct Landing {
  SampleLists samples;
  ThrowStep step{};
};

Landing LandingAt100() {
  Landing landing;
  ThrowMotion motion(100);
  for (;;) {
    landing.step = motion.Current();
    if (landing.step.isSample) landing.samples.Append(landing.step.xBall, landing.step.yBall);
    if (ThrowMotion::Landed(landing.step)) return landing;
    motion.Advance();
  }
}

void BM_Cls(benchmark::State& state) {
  WindowSurface window;
  QtDrawingSurface& surface = window.surface;
  for (auto _ : state) {
    surface.Cls();
    benchmark::DoNotOptimize(surface.qImage().constBits());
  }
}
BENCHMARK(BM_Cls);

void BM_DrawScene(benchmark::State& state, bool withSamples) {
  WindowSurface window;
  QtDrawingSurface& surface = window.surface;
  Landing landing = LandingAt100();
  if (!withSamples) landing.samples.Clear();
  state.counters["samples"] = landing.samples.lstX.ListCount();
  for (auto _ : state) {
    DrawScene(surface, landing.samples, {landing.step.xCart, experiment::yStart},
              {landing.step.xBall, landing.step.yBall});
    benchmark::DoNotOptimize(surface.qImage().constBits());
  }
}
BENCHMARK_CAPTURE(BM_DrawScene, empty, false);
BENCHMARK_CAPTURE(BM_DrawScene, landing, true);

}  // namespace
}  // namespace trajectoire::bench
