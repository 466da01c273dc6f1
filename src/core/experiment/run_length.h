#pragma once

#include <cstdint>

#include "experiment/throw_motion.h"

namespace trajectoire {

// How many steps a run that lands takes at `stepsPerSecond`, the landing step included.
int StepsOfRun(std::int16_t stepsPerSecond, const ExperimentValues& values = {});

// The motion of a run at `stepsPerSecond` stepped to its landing step, without drawing.
ThrowMotion MotionAtLanding(std::int16_t stepsPerSecond, const ExperimentValues& values = {});

}  // namespace trajectoire
