#include "experiment/run_length.h"

namespace trajectoire {

int StepsOfRun(std::int16_t stepsPerSecond, const ExperimentValues& values) {
  return MotionAtLanding(stepsPerSecond, values).StepCount() + 1;
}

// Steps the motion as a run does, without drawing: it costs a few microseconds.
ThrowMotion MotionAtLanding(std::int16_t stepsPerSecond, const ExperimentValues& values) {
  ThrowMotion motion(stepsPerSecond, values);
  while (!ThrowMotion::Landed(motion.Current())) motion.Advance();
  return motion;
}

}  // namespace trajectoire
