#pragma once

#include <cstdint>

#include "experiment/experiment_values.h"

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
  // `stepsPerSecond` time steps make one simulated second; the lesson's throw
  // unless `values` say otherwise.
  explicit ThrowMotion(std::int16_t stepsPerSecond, const ExperimentValues& values = {});

  ThrowStep Current() const;
  // True once the ball of that step has come down near the cart's height.
  static bool Landed(const ThrowStep& step);
  void Advance();

  // A slow throw at many steps a second takes more steps than 16 bits count.
  int StepCount() const { return stepCount_; }
  const ExperimentValues& Values() const { return values_; }

 private:
  ExperimentValues values_;
  float dt_;  // simulated seconds a step
  std::int16_t stepsPerSecond_;
  float t_ = 0;
  int stepCount_ = 0;
};

}  // namespace trajectoire
