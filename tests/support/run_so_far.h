#pragma once

#include <cstdint>

#include "experiment/sample_lists.h"
#include "experiment/throw_motion.h"
#include "scene/scene_moment.h"

namespace trajectoire::testing {

// The samples and the step of a run `stepIndex` steps in, or at its landing
// step if that comes first, stepped as a run steps it.
struct RunSoFar {
  SampleLists samples;
  ThrowStep step{};
  std::int16_t stepsPerSecond = 100;

  SceneMoment Moment() const { return {samples, step, stepsPerSecond}; }
};

inline RunSoFar RunUntil(std::int16_t stepsPerSecond, int stepIndex) {
  RunSoFar run;
  run.stepsPerSecond = stepsPerSecond;
  ThrowMotion motion(stepsPerSecond);
  for (int index = 0;; ++index) {
    run.step = motion.Current();
    if (run.step.isSample) run.samples.Append(run.step.t, run.step.xBall, run.step.yBall);
    if (index == stepIndex || ThrowMotion::Landed(run.step)) return run;
    motion.Advance();
  }
}

inline constexpr int kLanding = 1 << 30;  // a step no run reaches: stop at the landing step

}  // namespace trajectoire::testing
