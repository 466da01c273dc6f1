#include "experiment/throw_motion.h"

#include <cmath>

#include "experiment/experiment.h"

namespace trajectoire {

using namespace experiment;

ThrowMotion::ThrowMotion(std::int16_t stepsPerSecond)
    : dt_(static_cast<float>(1.0 / stepsPerSecond)), stepsPerSecond_(stepsPerSecond) {}

ThrowStep ThrowMotion::Current() const {
  const double t = t_;
  const auto xCart = static_cast<float>(xStart + static_cast<double>(vx) * t);
  const auto yBall = static_cast<float>(yLaunch + static_cast<double>(vy) * t - halfGravity * t * t);
  return ThrowStep{t_, xCart, xCart, yBall, stepCount_ % stepsPerSecond_ == 0};
}

bool ThrowMotion::Landed(const ThrowStep& step) {
  const auto distance = static_cast<float>(static_cast<double>(step.yBall) - yStart);
  return std::abs(distance) < landingDistance;
}

void ThrowMotion::Advance() {
  t_ = static_cast<float>(static_cast<double>(t_) + dt_);
  ++stepCount_;
}

}  // namespace trajectoire
