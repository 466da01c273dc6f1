#include "animation/throw_demo.h"

#include <string>

#include "animation/clock_text.h"
#include "animation/experiment.h"
#include "animation/scene_description.h"
#include "animation/throw_motion.h"

namespace trajectoire {

ThrowDemo::ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples)
    : controls_(controls), surface_(surface), samples_(samples) {}

// "RUN" stays disabled for the whole run, so a run never starts inside another.
void ThrowDemo::Run() {
  controls_.SetRunEnabled(false);
  samplesOfLastRun_ = samples_;
  drawnThisRun_ = false;
  samples_.Clear();
  stopRequested_ = false;
  Animate();
  controls_.SetRunEnabled(true);
}

// Clicks are delivered only at the start of a step, so a "STOP" lets its
// step finish and "SAVE" always finds a whole picture.
void ThrowDemo::Animate() {
  std::int16_t seconds = 0;
  ThrowMotion motion(controls_.SpeedValue());
  for (;;) {
    if (!controls_.DoEvents()) return;
    const ThrowStep step = motion.Current();
    if (step.isSample) {
      samples_.Append(step.xBall, step.yBall);
      controls_.ShowClock(WholeSecondsOnClock(seconds));
      controls_.DescribePicture(DescribeSample(seconds, step));
      ++seconds;
    }
    lastPose_ = {{step.xCart, experiment::yStart}, {step.xBall, step.yBall}};
    drawnThisRun_ = true;
    DrawScene(surface_, samples_, lastPose_.cart, lastPose_.ball);
    controls_.ShowPicture();
    motion.Advance();
    if (ThrowMotion::Landed(step)) {
      // The flight time, to a tenth of a second: the step's own time, not a whole second.
      controls_.ShowClock(FlightTimeOnClock(step.t, samples_.numbers));
      controls_.DescribePicture(DescribeLanding(step, samples_.lstX.ListCount()));
      return;
    }
    if (stopRequested_) return;
  }
}

}  // namespace trajectoire
