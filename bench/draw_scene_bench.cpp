#include <benchmark/benchmark.h>

#include "experiment/experiment.h"
#include "experiment/throw_motion.h"
#include "lesson/lesson_scene.h"
#include "main_window/layout.h"
#include "qt_surface/qt_drawing_surface.h"
#include "scene/draw_scene.h"
#include "scene/scene_area.h"

namespace trajectoire::bench {
namespace {

// The window's drawing area with the user coordinates the window gives it,
// drawn `pixelScale` times finer, as for a screen of 150% or 200%.
struct WindowSurface {
  explicit WindowSurface(double pixelScale = 1) {
    surface.SetPixelScale(pixelScale);
    surface.Scale(kSceneUpperLeft, kSceneLowerRight);
  }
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
    if (landing.step.isSample) landing.samples.Append(landing.step.t, landing.step.xBall, landing.step.yBall);
    if (ThrowMotion::Landed(landing.step)) return landing;
    motion.Advance();
  }
}

// A Cls with the whole area to paint white. The surface clears only what was
// drawn since the last one: here a box over everything, drawn untimed.
void ClsAt(benchmark::State& state, double pixelScale) {
  WindowSurface window(pixelScale);
  QtDrawingSurface& surface = window.surface;
  for (auto _ : state) {
    state.PauseTiming();
    surface.Line(kSceneUpperLeft, kSceneLowerRight, colours::Black, LineShape::FilledBox);
    state.ResumeTiming();
    surface.Cls();
    benchmark::DoNotOptimize(surface.qImage().constBits());
  }
}

// The surface paints again only what changed since it was last looked at:
// cleared and looked at untimed, it paints the whole scene.
void StartFromWhite(benchmark::State& state, QtDrawingSurface& surface) {
  state.PauseTiming();
  surface.Cls();
  benchmark::DoNotOptimize(surface.qImage().constBits());
  state.ResumeTiming();
}

void DrawSceneAt(benchmark::State& state, double pixelScale, bool withSamples) {
  WindowSurface window(pixelScale);
  QtDrawingSurface& surface = window.surface;
  Landing landing = LandingAt100();
  if (!withSamples) landing.samples.Clear();
  state.counters["samples"] = landing.samples.lstX.ListCount();
  for (auto _ : state) {
    StartFromWhite(state, surface);
    DrawScene(surface, landing.samples, {landing.step.xCart, experiment::yStart},
              {landing.step.xBall, landing.step.yBall});
    benchmark::DoNotOptimize(surface.qImage().constBits());
  }
}
void BM_Cls(benchmark::State& state) { ClsAt(state, 1); }
BENCHMARK(BM_Cls);

void BM_DrawScene(benchmark::State& state, bool withSamples) { DrawSceneAt(state, 1, withSamples); }
BENCHMARK_CAPTURE(BM_DrawScene, empty, false);
BENCHMARK_CAPTURE(BM_DrawScene, landing, true);

// The landing picture with every lesson tool on: the arrows at every mark
// and on both balls, their parts and changes, and the legend.
void BM_LessonScene(benchmark::State& state, ViewFrame view) {
  WindowSurface window;
  QtDrawingSurface& surface = window.surface;
  const Landing landing = LandingAt100();
  LessonScene scene({view, true, true, true});
  for (auto _ : state) {
    StartFromWhite(state, surface);
    scene.Draw(surface, {landing.samples, landing.step, 100});
    benchmark::DoNotOptimize(surface.qImage().constBits());
  }
}
BENCHMARK_CAPTURE(BM_LessonScene, ground, ViewFrame::Ground);
BENCHMARK_CAPTURE(BM_LessonScene, cart, ViewFrame::Cart);

// The same, drawn finer: the image has scale x scale times the pixels and its lines are wider.
void BM_ClsFiner(benchmark::State& state, double pixelScale) { ClsAt(state, pixelScale); }
BENCHMARK_CAPTURE(BM_ClsFiner, x1_5, 1.5);
BENCHMARK_CAPTURE(BM_ClsFiner, x2, 2.0);

void BM_DrawSceneFiner(benchmark::State& state, double pixelScale) { DrawSceneAt(state, pixelScale, true); }
BENCHMARK_CAPTURE(BM_DrawSceneFiner, landing_x1_5, 1.5);
BENCHMARK_CAPTURE(BM_DrawSceneFiner, landing_x2, 2.0);

}  // namespace
}  // namespace trajectoire::bench
