#include "scene/scene_description.h"

#include "experiment/clock_text.h"
#include "experiment/experiment.h"

namespace trajectoire {
namespace {

// The ball rises while the throw's upward speed outlasts what gravity took from it.
bool Rising(const ThrowStep& step) { return experiment::vy - 2 * experiment::halfGravity * step.t >= 0; }

}  // namespace

SampleDescription DescribeSample(int second, const ThrowStep& step) {
  return {second, step.xBall, step.yBall, Rising(step)};
}

LandingDescription DescribeLanding(const ThrowStep& step, int samples) { return {step.t, step.xBall, samples}; }

PauseDescription DescribePause(const ThrowStep& step, std::int16_t stepsPerSecond) {
  return {step.t, StepTimeDecimals(stepsPerSecond), step.xBall, step.yBall, Rising(step)};
}

}  // namespace trajectoire
