#pragma once

#include <optional>
#include <string_view>

#include "experiment/experiment.h"

namespace trajectoire {

// The four values a class may change, in user units and simulated seconds.
// The defaults are the lesson's own throw.
struct ExperimentValues {
  double cartSpeed = experiment::vx;             // units per second, at the throw
  double throwSpeed = experiment::vy;            // units per second, upwards
  double gravity = 2 * experiment::halfGravity;  // units per second squared, downwards
  double cartAcceleration = 0;                   // units per second squared; negative brakes

  bool AreTheLessons() const { return *this == ExperimentValues{}; }
  friend bool operator==(const ExperimentValues&, const ExperimentValues&) = default;

  // The motion in closed form, seen from the ground, `t` simulated seconds
  // after the throw. A braking cart stops, and stays stopped: it never rolls back.
  double CartStopTime() const;  // infinite when the cart never stops
  double CartX(double t) const;
  double CartVelocity(double t) const;
  // The ball keeps the horizontal velocity the cart had when it threw it.
  double BallX(double t) const { return experiment::xStart + cartSpeed * t; }
  double BallHeight(double t) const;
  double BallVerticalVelocity(double t) const { return throwSpeed - gravity * t; }
  // When the ball comes down to where a run lands it, a little above the cart's height.
  double LandingTime() const;
  // The highest the ball's centre goes.
  double HighestHeight() const;
};

// Which of the four values, and the range a classroom may set it in.
enum class ExperimentValue { CartSpeed, ThrowSpeed, Gravity, CartAcceleration };
struct ValueRange {
  double least;
  double most;
  bool Holds(double value) const { return value >= least && value <= most; }
};
ValueRange RangeOf(ExperimentValue which);
double ValueOf(const ExperimentValues& values, ExperimentValue which);
void SetValue(ExperimentValues& values, ExperimentValue which, double value);

// A value read from text: a decimal number, with '.' or ',' before its
// decimals, inside the value's range. Typed on the command line or in an
// address, the same text reads the same everywhere, whatever the locale.
enum class ValueMistake { None, NotANumber, OutOfRange };
struct ReadValue {
  double value = 0;
  ValueMistake mistake = ValueMistake::None;
};
ReadValue ReadExperimentValue(std::string_view text, ExperimentValue which);

}  // namespace trajectoire
