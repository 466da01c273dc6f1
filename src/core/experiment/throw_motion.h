#pragma once

#include <cstdint>

namespace trajectoire {

// Where everything is at one time step of a run, in user units.
struct ThrowStep {
  float t;  // simulated seconds since the throw
  float xCart;
  float xBall;
  float yBall;
  bool isSample;  // the first step of a simulated second
};

// The ball thrown up from the rolling cart, stepped in time. Every quantity
// is kept in single precision, and computed in double in between, so that
// the steps, samples and landing are the same on every machine.
class ThrowMotion {
 public:
  // `stepsPerSecond` time steps make one simulated second.
  explicit ThrowMotion(std::int16_t stepsPerSecond);

  ThrowStep Current() const;
  // True once the ball of that step is back near the cart's height.
  static bool Landed(const ThrowStep& step);
  void Advance();

  std::int16_t StepCount() const { return stepCount_; }

 private:
  float dt_;  // simulated seconds a step
  std::int16_t stepsPerSecond_;
  float t_ = 0;
  std::int16_t stepCount_ = 0;
};

}  // namespace trajectoire
