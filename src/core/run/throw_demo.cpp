#include "run/throw_demo.h"

#include <string>

#include "experiment/clock_text.h"
#include "experiment/experiment.h"
#include "experiment/throw_motion.h"
#include "scene/scene_description.h"

namespace trajectoire {
namespace {
// Draws and tells the plain throw; it keeps nothing, so one serves every run.
SceneRenderer plainScene;
}  // namespace

ThrowDemo::ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples)
    : ThrowDemo(controls, surface, samples, plainScene) {}

ThrowDemo::ThrowDemo(RunControls& controls, DrawingSurface& surface, SampleLists& samples, SceneRenderer& renderer)
    : controls_(controls), surface_(surface), samples_(samples), renderer_(renderer) {}

// "RUN" stays disabled for the whole run, so a run never starts inside another.
void ThrowDemo::Run() {
  controls_.SetRunEnabled(false);
  samplesOfLastRun_ = samples_;
  drawnThisRun_ = false;
  samples_.Clear();
  stopRequested_ = false;
  running_ = true;
  Animate();
  running_ = false;
  paused_ = false;
  stepsToTake_ = 0;
  controls_.SetRunEnabled(true);
}

void ThrowDemo::Pause() {
  if (running_) paused_ = true;
}

void ThrowDemo::Resume() {
  paused_ = false;
  stepsToTake_ = 0;
}

void ThrowDemo::StepOnce() {
  if (paused_) ++stepsToTake_;
}

void ThrowDemo::StepOneSecond() {
  if (paused_) stepsToTake_ += runStepsPerSecond_;
}

void ThrowDemo::DescribeAgain() { Describe(described_); }

// Clicks are delivered only at the start of a step, so a "STOP" lets its
// step finish and "SAVE" always finds a whole picture.
void ThrowDemo::Animate() {
  runStepsPerSecond_ = controls_.SpeedValue();
  int seconds = 0;
  const ExperimentValues experiment = nextExperiment_;
  ThrowMotion motion(runStepsPerSecond_, experiment);
  for (;;) {
    if (!AwaitStep()) return;
    const ThrowStep step = motion.Current();
    lastStep_ = step;
    lastStepsPerSecond_ = runStepsPerSecond_;
    lastExperiment_ = experiment;
    drawnThisRun_ = true;
    if (step.isSample) {
      samples_.Append(step.t, step.xBall, step.yBall, step.xCart);
      lastSample_ = {seconds, step};
      ShowSecondsOnClock();
      controls_.SamplesChanged();
      Describe(Described::Sample);
      ++seconds;
    }
    const bool landed = ThrowMotion::Landed(step);
    if (landed || controls_.NextPictureSeen()) renderer_.Draw(surface_, LastDrawn());
    controls_.ShowPicture();
    motion.Advance();
    if (landed) {
      // The flight time, to a tenth of a second: the step's own time, not a whole second.
      controls_.ShowClock(FlightTimeOnClock(step.t, samples_.numbers));
      Describe(Described::Landing);
      return;
    }
    if (stopRequested_) return;
  }
}

// The steps taken while paused follow each other at once: a simulated
// second of them is drawn without waiting for its pace.
bool ThrowDemo::AwaitStep() {
  if (paused_ && stepsToTake_ > 0) {
    --stepsToTake_;
    return true;
  }
  if (!controls_.DoEvents()) return false;
  if (!paused_) return true;
  if (stopRequested_) return false;
  return HoldWhilePaused();
}

// Says where the run stands and answers every control until the run is
// resumed, stepped or stopped. Resumed, it takes up its pace from this step:
// the controls start the pace over once they have waited for events.
bool ThrowDemo::HoldWhilePaused() {
  controls_.ShowClock(StepTimeOnClock(lastStep_.t, lastStepsPerSecond_, samples_.numbers));
  Describe(Described::Pause);
  while (paused_ && stepsToTake_ == 0 && !stopRequested_) {
    if (!controls_.WaitForEvents()) return false;
  }
  if (paused_ && !stopRequested_) {
    --stepsToTake_;
    return true;
  }
  ShowSecondsOnClock();
  Describe(Described::Sample);
  return !stopRequested_ && AwaitStep();
}

void ThrowDemo::ShowSecondsOnClock() { controls_.ShowClock(WholeSecondsOnClock(lastSample_.second)); }

void ThrowDemo::Describe(Described what) {
  described_ = what;
  const SceneMoment drawn = LastDrawn();
  switch (what) {
    case Described::Start:
      controls_.DescribePicture(renderer_.DescribeStart(drawn));
      return;
    case Described::Sample:
      controls_.DescribePicture(renderer_.DescribeSample(
          lastSample_.second, {drawn.samples, lastSample_.step, drawn.stepsPerSecond, drawn.experiment}));
      return;
    case Described::Landing:
      controls_.DescribePicture(renderer_.DescribeLanding(drawn));
      return;
    case Described::Pause:
      controls_.DescribePicture(renderer_.DescribePause(drawn));
      return;
  }
}

}  // namespace trajectoire
