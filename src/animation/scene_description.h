#pragma once

#include <cstdint>
#include <string>

#include "animation/number_text.h"
#include "animation/throw_motion.h"

namespace trajectoire {

// What the picture shows, in a sentence a screen reader can speak: told at
// each sample and at landing, not at every step, so that a listener can
// follow the throw without being flooded. Positions are in user units.
std::string DescribeStart();
std::string DescribeSample(int second, const ThrowStep& step, const NumberText& numbers);
std::string DescribeLanding(const ThrowStep& step, int samples, const NumberText& numbers);
// A paused run, told at the pause and at every step taken while paused.
std::string DescribePause(const ThrowStep& step, std::int16_t stepsPerSecond, const NumberText& numbers);

// The same sentences for an instant named by `when` ("8 s"), with the
// positions of `step` as they are to be told.
std::string DescribeBallAt(const std::string& when, const ThrowStep& step, const NumberText& numbers);
std::string DescribeLandingAt(const std::string& when, const ThrowStep& step, int samples, const NumberText& numbers);

// The time of a step as precisely as the run's steps tell it apart: "8.37 s"
// at 100 time steps per simulated second, "8.4 s" at 10.
std::string StepTime(const ThrowStep& step, std::int16_t stepsPerSecond, const NumberText& numbers);

}  // namespace trajectoire
