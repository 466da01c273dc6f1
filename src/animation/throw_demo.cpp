#include "throw_demo.h"

#include "draw_scene.h"
#include "throw_motion.h"

namespace trajectoire {

ThrowDemo::ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples)
    : controls_(controls), surface_(surface), samples_(samples) {}

// "RUN" stays disabled for the whole run, so a run never starts inside another.
void ThrowDemo::cmdRun_Click() {
  controls_.SetRunEnabled(false);
  samples_.Clear();
  StopFlag = false;
  Animate();
  controls_.SetRunEnabled(true);
}

// Clicks are delivered only at the start of a step, so a "STOP" lets its
// step finish and "SAVE" always finds a whole picture.
void ThrowDemo::Animate() {
  const auto dt = static_cast<float>(1.0 / controls_.SpeedValue());
  std::int16_t Seconds = 0;
  const std::int16_t N = controls_.SpeedValue();
  ThrowMotion motion(dt, N);
  for (;;) {
    if (!controls_.DoEvents()) return;
    const ThrowStep step = motion.Current();
    if (step.isSample) {
      samples_.Append(step.xBall, step.yBall);
      controls_.ShowClock(std::to_string(Seconds) + " s");
      ++Seconds;
    }
    DrawScene(surface_, samples_, step.xCart, ThrowMotion::yStart, step.xBall, step.yBall);
    controls_.ShowPicture();
    motion.Advance();
    if (ThrowMotion::Landed(step)) {
      // The flight time, to a tenth of a second: the step's own time, not a whole second.
      controls_.ShowClock(samples_.numbers.FixedPoint(step.t, 1) + " s");
      return;
    }
    if (StopFlag) return;
  }
}

}  // namespace trajectoire
