/*
 * Formats the clock: whole seconds as the integer followed by " s", and flight time to one decimal
 * through NumberText, so that it uses the chosen decimal separator.
 */
#include "animation/clock_text.h"

namespace trajectoire {

std::string WholeSecondsOnClock(int seconds) { return std::to_string(seconds) + " s"; }

std::string FlightTimeOnClock(float seconds, const NumberText& numbers) {
  return numbers.FixedPoint(seconds, 1) + " s";
}

}  // namespace trajectoire
