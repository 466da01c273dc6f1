#include "animation/scene_description.h"

#include "animation/experiment.h"

namespace trajectoire {
namespace {

std::string Position(const ThrowStep& step, const NumberText& numbers) {
  return "x " + numbers.FixedPoint(step.xBall, 0) + ", height " + numbers.FixedPoint(step.yBall, 0);
}

// The ball rises while the throw's upward speed outlasts what gravity took from it.
const char* Heading(const ThrowStep& step) {
  const double upwardSpeed = experiment::vy - 2 * experiment::halfGravity * step.t;
  return upwardSpeed >= 0 ? "rising" : "falling";
}

}  // namespace

std::string DescribeSample(int second, const ThrowStep& step, const NumberText& numbers) {
  return std::to_string(second) + " s: the ball is at " + Position(step, numbers) + ", " + Heading(step) +
         ", right above the cart; the ball thrown from the start is at the same height.";
}

std::string DescribeLanding(const ThrowStep& step, int samples, const NumberText& numbers) {
  return numbers.FixedPoint(step.t, 1) + " s: the ball has landed back on the cart at x " +
         numbers.FixedPoint(step.xBall, 0) + "; " + std::to_string(samples) + " positions are marked, one a second.";
}

}  // namespace trajectoire
