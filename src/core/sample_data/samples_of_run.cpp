/*
 * Plays a whole run step by step with ThrowMotion, appending each step marked as a sample to the
 * lists and stopping at the landing step.
 */
#include "sample_data/samples_of_run.h"

#include <stdexcept>
#include <string>

#include "experiment/experiment.h"
#include "experiment/throw_motion.h"

namespace trajectoire {

SampleLists SamplesOfRun(int stepsPerSecond, const NumberText& numbers, const ExperimentValues& experiment) {
  // The speed is checked before it is narrowed to std::int16_t below.
  if (stepsPerSecond < experiment::fewestStepsPerSecond || stepsPerSecond > experiment::mostStepsPerSecond) {
    throw std::invalid_argument("no such speed: " + std::to_string(stepsPerSecond) + " steps a second");
  }
  SampleLists samples{{}, {}, numbers};
  ThrowMotion motion(static_cast<std::int16_t>(stepsPerSecond), experiment);
  for (;;) {
    const ThrowStep step = motion.Current();
    if (step.isSample) samples.Append(step.t, step.xBall, step.yBall, step.xCart);
    // The landing test comes after the append, so a landing step that is also a sample is kept.
    if (ThrowMotion::Landed(step)) return samples;
    motion.Advance();
  }
}

}  // namespace trajectoire
