/*
 * Builds the sentences a screen reader speaks about the picture: where the ball is, whether it is
 * rising or falling, and the time as text. DescribeSample, DescribePause and DescribeLanding each
 * turn their instant into a time string, then pass it to DescribeBallAt or DescribeLandingAt.
 * Those add positions rounded to whole units by NumberText.FixedPoint. Heading derives the ball's
 * vertical speed from the step's time and the experiment's fixed throw.
 */
#include "animation/scene_description.h"

#include "animation/experiment.h"

namespace trajectoire {
namespace {

std::string Position(const ThrowStep& step, const NumberText& numbers) {
  // Both coordinates are rounded to whole user units, so no decimals are spoken.
  return "x " + numbers.FixedPoint(step.xBall, 0) + ", height " + numbers.FixedPoint(step.yBall, 0);
}

// The ball rises while the throw's upward speed outlasts what gravity took from it.
const char* Heading(const ThrowStep& step) {
  // The vertical speed is the derivative of vy·t − halfGravity·t²: at t = 8 it is 80 − 2·4.8·8 =
  // 3.2, still rising, and at t = 9 it is −6.4, falling.
  const double upwardSpeed = experiment::vy - 2 * experiment::halfGravity * step.t;
  // A speed of exactly zero, at the top of the flight, counts as rising.
  return upwardSpeed >= 0 ? "rising" : "falling";
}

// As many decimals as a step is a power of ten shorter than a second, or more.
int DecimalsOf(std::int16_t stepsPerSecond) {
  int decimals = 0;
  // One decimal per power of ten below stepsPerSecond: 100 goes 1, 10, then stops at 100, giving
  // 2; 15 also gives 2; 1 or fewer gives 0.
  for (int steps = 1; steps < stepsPerSecond; steps *= 10) ++decimals;
  return decimals;
}

}  // namespace

std::string DescribeStart() {
  return "The cart at rest at its start, with the ball inside it; no position marked yet.";
}

std::string DescribeBallAt(const std::string& when, const ThrowStep& step, const NumberText& numbers) {
  return when + ": the ball is at " + Position(step, numbers) + ", " + Heading(step) +
         ", right above the cart; the ball thrown from the start is at the same height.";
}

std::string DescribeSample(int second, const ThrowStep& step, const NumberText& numbers) {
  return DescribeBallAt(std::to_string(second) + " s", step, numbers);
}

std::string DescribePause(const ThrowStep& step, std::int16_t stepsPerSecond, const NumberText& numbers) {
  return DescribeBallAt("Paused at " + StepTime(step, stepsPerSecond, numbers), step, numbers);
}

std::string DescribeLandingAt(const std::string& when, const ThrowStep& step, int samples, const NumberText& numbers) {
  return when + ": the ball has landed back on the cart at x " + numbers.FixedPoint(step.xBall, 0) + "; " +
         std::to_string(samples) + " positions are marked, one a second.";
}

std::string DescribeLanding(const ThrowStep& step, int samples, const NumberText& numbers) {
  // The landing is told to a tenth of a second, like the clock, and not in whole seconds.
  return DescribeLandingAt(numbers.FixedPoint(step.t, 1) + " s", step, samples, numbers);
}

std::string StepTime(const ThrowStep& step, std::int16_t stepsPerSecond, const NumberText& numbers) {
  return numbers.FixedPoint(step.t, DecimalsOf(stepsPerSecond)) + " s";
}

}  // namespace trajectoire
