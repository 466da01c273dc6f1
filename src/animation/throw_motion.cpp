/*
 * Steps a ball and cart forward in time. Current computes both positions at the present time in
 * closed form from the constants, Advance adds dt to the time and counts the step, and Landed
 * compares a step's ball height with the cart's.
 */
#include "throw_motion.h"

#include <cmath>

namespace trajectoire {
namespace {

constexpr float yLaunch = ThrowMotion::yStart + 5;
constexpr float vx = 40;
constexpr float vy = 80;
constexpr double kHalfGravity = 4.8;
constexpr float kLandingDistance = 4;

}  // namespace

ThrowMotion::ThrowMotion(float dt, std::int16_t stepsPerSecond) : dt_(dt), N_(stepsPerSecond) {}

ThrowStep ThrowMotion::Current() const {
  const double t = t_;
  const auto xCart = static_cast<float>(xStart + static_cast<double>(vx) * t);
  const auto yBall = static_cast<float>(yLaunch + static_cast<double>(vy) * t - kHalfGravity * t * t);
  // The ball's x is the cart's, since both move at vx. A step is a sample when its count is a
  // multiple of stepsPerSecond, so step 0 is the first.
  return ThrowStep{t_, xCart, xCart, yBall, StepCount_ % N_ == 0};
}

bool ThrowMotion::Landed(const ThrowStep& step) {
  const auto distance = static_cast<float>(static_cast<double>(step.yBall) - yStart);
  return std::abs(distance) < kLandingDistance;
}

void ThrowMotion::Advance() {
  // Time grows by repeated float-rounded addition, not as count times dt.
  t_ = static_cast<float>(static_cast<double>(t_) + dt_);
  ++StepCount_;
}

}  // namespace trajectoire
