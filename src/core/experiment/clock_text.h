#pragma once

#include <cstdint>
#include <string>

#include "experiment/number_text.h"

namespace trajectoire {

// What the clock reads: the whole simulated seconds while the ball flies,
// then the flight time to a tenth of a second once it has landed.
std::string WholeSecondsOnClock(int seconds);
std::string FlightTimeOnClock(float seconds, const NumberText& numbers);

// A held run's time, as finely as its steps tell times apart: "8.36 s" at
// 100 time steps per simulated second, "8.4 s" at 10.
std::string StepTimeOnClock(float seconds, std::int16_t stepsPerSecond, const NumberText& numbers);
int StepTimeDecimals(std::int16_t stepsPerSecond);

}  // namespace trajectoire
