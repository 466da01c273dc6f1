/*
 * Computes the throw's motion from the four adjustable values, and reads, bounds and sets those
 * values by name. The cart moves with constant acceleration until CartStopTime and is held still
 * after it, while the ball's height is a parabola from yLaunch. RangeOf, ValueOf and SetValue map
 * an ExperimentValue to its range or its field. ReadExperimentValue turns locale-independent text
 * into a value checked against that range.
 */
#include "experiment/experiment_values.h"

#include <cmath>
#include <limits>

namespace trajectoire {

double ExperimentValues::CartStopTime() const {
  // A cart that is not braking never stops, and infinity leaves t untouched in the min of CartX
  // and the comparison of CartVelocity.
  if (cartAcceleration >= 0) return std::numeric_limits<double>::infinity();
  // Speed over deceleration: at 40 units per second braking at −10, the cart stops after 4 s.
  return cartSpeed / -cartAcceleration;
}

double ExperimentValues::CartX(double t) const {
  // Clamping t freezes the position: at speed 40 and −10, t = 6 gives moving = 4 and x = 50 + 160
  // − 80 = 130.
  const double moving = std::min(t, CartStopTime());
  return experiment::xStart + cartSpeed * moving + cartAcceleration / 2 * moving * moving;
}

double ExperimentValues::CartVelocity(double t) const {
  if (t >= CartStopTime()) return 0;
  return cartSpeed + cartAcceleration * t;
}

double ExperimentValues::BallHeight(double t) const {
  return experiment::yLaunch + throwSpeed * t - gravity / 2 * t * t;
}

// The ball comes down through landingDistance above the cart's height.
double ExperimentValues::LandingTime() const {
  // With the fixed constants, drop is 55 − 54 = 1 unit below the launch height.
  const double drop = experiment::yLaunch - (experiment::yStart + experiment::landingDistance);
  // This is the later root of yLaunch + v·t − g/2·t² = yStart + landingDistance. With the defaults
  // it is (80 + √6419.2) / 9.6 ≈ 16.68 s.
  return (throwSpeed + std::sqrt(throwSpeed * throwSpeed + 2 * gravity * drop)) / gravity;
}

// The vertex of the parabola, where the vertical speed is zero: with the defaults, 55 + 6400 /
// 19.2 ≈ 388.3.
double ExperimentValues::HighestHeight() const { return experiment::yLaunch + throwSpeed * throwSpeed / (2 * gravity); }

ValueRange RangeOf(ExperimentValue which) {
  switch (which) {
    case ExperimentValue::CartSpeed:
    case ExperimentValue::ThrowSpeed:
      return {0, 100};
    case ExperimentValue::Gravity:
      return {1, 30};
    case ExperimentValue::CartAcceleration:
      return {-10, 10};
  }
  return {0, 0};
}

double ValueOf(const ExperimentValues& values, ExperimentValue which) {
  switch (which) {
    case ExperimentValue::CartSpeed:
      return values.cartSpeed;
    case ExperimentValue::ThrowSpeed:
      return values.throwSpeed;
    case ExperimentValue::Gravity:
      return values.gravity;
    case ExperimentValue::CartAcceleration:
      return values.cartAcceleration;
  }
  return 0;
}

void SetValue(ExperimentValues& values, ExperimentValue which, double value) {
  switch (which) {
    case ExperimentValue::CartSpeed:
      values.cartSpeed = value;
      return;
    case ExperimentValue::ThrowSpeed:
      values.throwSpeed = value;
      return;
    case ExperimentValue::Gravity:
      values.gravity = value;
      return;
    case ExperimentValue::CartAcceleration:
      values.cartAcceleration = value;
      return;
  }
}

// Digits read as a whole number and divided once by a power of ten, both
// exact, so that "9.6" is the nearest double to 9.6, as a literal is.
ReadValue ReadExperimentValue(std::string_view text, ExperimentValue which) {
  constexpr ReadValue notANumber{0, ValueMistake::NotANumber};
  std::size_t at = 0;
  bool negative = false;
  // At most one leading sign is read; a sign anywhere later reaches the last branch and makes the
  // text not a number.
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  double digits = 0;
  int wholeDigits = 0;
  int decimals = 0;
  bool separator = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    // The first '.' or ',' starts the decimals, and a second one falls through to rejection.
    if ((c == '.' || c == ',') && !separator) {
      separator = true;
    } else if (c >= '0' && c <= '9') {
      if (!separator) {
        // A whole part this long is far out of every range.
        if (digits >= 1e15) return {0, ValueMistake::OutOfRange};
        digits = digits * 10 + (c - '0');
        ++wholeDigits;
      } else if (decimals < 15) {
        digits = digits * 10 + (c - '0');
        ++decimals;
      }
    } else {
      return notANumber;
    }
  }
  // Empty text, or a sign or separator alone, holds no digit.
  if (wholeDigits + decimals == 0) return notANumber;
  // For "9,6", digits is 96 and decimals is 1, giving 96 / 10 = 9.6.
  double value = digits / std::pow(10.0, decimals);
  if (negative) value = -value;
  // An out-of-range value is still returned alongside its mistake.
  if (!RangeOf(which).Holds(value)) return {value, ValueMistake::OutOfRange};
  return {value, ValueMistake::None};
}

}  // namespace trajectoire
