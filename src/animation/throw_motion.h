#pragma once

#include <cstdint>

namespace trajectoire {

// Where everything is at one time step of a run.
struct ThrowStep {
  float t;
  float xCart;
  float xBall;
  float yBall;
  bool isSample;  // the first step of a simulated second
};

// A ball thrown up at 80 units per second from a cart rolling at 40 units
// per second, under 9.6 units per second squared, stepped in time. Every
// quantity is kept in single precision, and computed in double in between,
// so that the steps, samples and landing are the same on every machine.
class ThrowMotion {
 public:
  static constexpr float xStart = 50;
  static constexpr float yStart = 50;  // the height of the cart's body, all run long

  ThrowMotion(float dt, std::int16_t stepsPerSecond);

  ThrowStep Current() const;
  // True once the ball of that step is back within 4 units of the cart's height.
  static bool Landed(const ThrowStep& step);
  void Advance();

  std::int16_t StepCount() const { return StepCount_; }

 private:
  float dt_;
  std::int16_t N_;
  float t_ = 0;
  std::int16_t StepCount_ = 0;
};

}  // namespace trajectoire
