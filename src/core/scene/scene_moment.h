#pragma once

#include <cstdint>

#include "drawing_surface/drawing_surface.h"
#include "experiment/experiment.h"
#include "experiment/experiment_values.h"
#include "experiment/sample_lists.h"
#include "experiment/throw_motion.h"

namespace trajectoire {

// What one picture of a run is drawn from: the samples taken so far, the
// step it shows, the run's time steps per simulated second, and the
// experiment's values that run was played with.
struct SceneMoment {
  const SampleLists& samples;
  ThrowStep step;
  std::int16_t stepsPerSecond;
  ExperimentValues experiment = {};

  // The centres of the cart's body and of the ball, seen from the ground.
  UserPoint Cart() const { return {step.xCart, experiment::yStart}; }
  UserPoint Ball() const { return {step.xBall, step.yBall}; }
};

// The first picture's step, before any run: the cart at its start with the ball inside it.
inline constexpr ThrowStep kStartStep{0, experiment::xStart, experiment::xStart, experiment::yLaunch, true};

}  // namespace trajectoire
