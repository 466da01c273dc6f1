/*
 * Builds the facts told to a listener from one ThrowStep: position, whether the ball is rising
 * and, for an experiment that is not the lesson's, where the ball is against the cart.
 * UnitsAheadOfCart measures from the cart's nearer end, not its centre.
 */
#include "scene/scene_description.h"

#include <cmath>

#include "experiment/clock_text.h"
#include "experiment/experiment.h"

namespace trajectoire {
namespace {

// The ball rises while the throw's upward speed outlasts what gravity took from it.
bool Rising(const ThrowStep& step, const ExperimentValues& values) {
  // The instant the upward speed reaches zero still counts as rising: throwSpeed 98, gravity 9.8
  // and t 10 give 0.
  return values.throwSpeed - values.gravity * step.t >= 0;
}

constexpr double kCartHalfLength = 40;

std::optional<int> WhereAgainstTheCart(const ThrowStep& step, const ExperimentValues& values) {
  // With the lesson's values the field is left empty, so nothing about the cart is told.
  if (values.AreTheLessons()) return std::nullopt;
  return UnitsAheadOfCart(step.xBall, step.xCart);
}

}  // namespace

SampleDescription DescribeSample(int second, const ThrowStep& step, const ExperimentValues& values) {
  SampleDescription told{second, step.xBall, step.yBall, Rising(step, values)};
  told.unitsAheadOfCart = WhereAgainstTheCart(step, values);
  return told;
}

LandingDescription DescribeLanding(const ThrowStep& step, int samples, const ExperimentValues& values) {
  LandingDescription told{step.t, step.xBall, samples};
  told.unitsAheadOfCart = WhereAgainstTheCart(step, values);
  return told;
}

PauseDescription DescribePause(const ThrowStep& step, std::int16_t stepsPerSecond, const ExperimentValues& values) {
  PauseDescription told{step.t, StepTimeDecimals(stepsPerSecond), step.xBall, step.yBall, Rising(step, values)};
  told.unitsAheadOfCart = WhereAgainstTheCart(step, values);
  return told;
}

// Example: ballX 150 and cartX 100 give ahead 50 and past 10, so the result is 10. ballX 60 gives
// past -20, so 0. ballX 40.4 gives ahead -59.6 and past 19.6, so -20.
int UnitsAheadOfCart(double ballX, double cartX) {
  const double ahead = ballX - cartX;
  const double past = std::abs(ahead) - kCartHalfLength;
  if (past <= 0) return 0;
  // std::lround rounds halves away from zero, so a ball 0.4 past the end still gives 0.
  const auto units = static_cast<int>(std::lround(past));
  return ahead > 0 ? units : -units;
}

}  // namespace trajectoire
