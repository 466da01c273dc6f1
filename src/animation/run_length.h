#pragma once

#include <cstdint>

namespace trajectoire {

// How many steps a run that lands takes at `stepsPerSecond`, the landing step included.
int StepsOfRun(std::int16_t stepsPerSecond);

}  // namespace trajectoire
