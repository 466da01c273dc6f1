#pragma once

#include <string>

#include "animation/number_text.h"

namespace trajectoire {

// What the clock reads: the whole simulated seconds while the ball flies,
// then the flight time to a tenth of a second once it has landed.
std::string WholeSecondsOnClock(int seconds);
std::string FlightTimeOnClock(float seconds, const NumberText& numbers);

}  // namespace trajectoire
