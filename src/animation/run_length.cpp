#include "run_length.h"

#include "throw_motion.h"

namespace trajectoire {

// Steps the motion as a run does, without drawing: it costs a few microseconds.
int StepsOfRun(std::int16_t stepsPerSecond) {
  ThrowMotion motion(static_cast<float>(1.0 / stepsPerSecond), stepsPerSecond);
  while (!ThrowMotion::Landed(motion.Current())) motion.Advance();
  return motion.StepCount() + 1;
}

}  // namespace trajectoire
