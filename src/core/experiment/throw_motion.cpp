#include "experiment/throw_motion.h"

#include "experiment/experiment.h"

namespace trajectoire {

using namespace experiment;

ThrowMotion::ThrowMotion(std::int16_t stepsPerSecond, const ExperimentValues& values)
    : values_(values), dt_(static_cast<float>(1.0 / stepsPerSecond)), stepsPerSecond_(stepsPerSecond) {}

// Positions at the step's own time, which drifts from whole seconds as the
// steps add up in single precision: the same integration whatever the values.
ThrowStep ThrowMotion::Current() const {
  const double t = t_;
  const auto xBall = static_cast<float>(xStart + values_.cartSpeed * t);
  const auto xCart = values_.cartAcceleration == 0 ? xBall : static_cast<float>(values_.CartX(t));
  const auto yBall = static_cast<float>(yLaunch + values_.throwSpeed * t - values_.gravity / 2 * t * t);
  return ThrowStep{t_, xCart, xBall, yBall, stepCount_ % stepsPerSecond_ == 0};
}

// The ball starts above this height and only comes below it on its way
// down, so it lands at the first step below it: a fast ball that drops more
// than the landing band in one step still lands.
bool ThrowMotion::Landed(const ThrowStep& step) {
  const auto distance = static_cast<float>(static_cast<double>(step.yBall) - yStart);
  return distance < landingDistance;
}

void ThrowMotion::Advance() {
  t_ = static_cast<float>(static_cast<double>(t_) + dt_);
  ++stepCount_;
}

}  // namespace trajectoire
