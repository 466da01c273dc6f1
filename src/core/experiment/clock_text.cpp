#include "experiment/clock_text.h"

namespace trajectoire {

std::string WholeSecondsOnClock(int seconds) { return std::to_string(seconds) + " s"; }

std::string FlightTimeOnClock(float seconds, const NumberText& numbers) {
  return numbers.FixedPoint(seconds, 1) + " s";
}

std::string StepTimeOnClock(float seconds, std::int16_t stepsPerSecond, const NumberText& numbers) {
  return numbers.FixedPoint(seconds, StepTimeDecimals(stepsPerSecond)) + " s";
}

// As many decimals as a step is a power of ten shorter than a second, or more.
int StepTimeDecimals(std::int16_t stepsPerSecond) {
  int decimals = 0;
  for (int steps = 1; steps < stepsPerSecond; steps *= 10) ++decimals;
  return decimals;
}

}  // namespace trajectoire
