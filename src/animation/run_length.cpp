#include "animation/run_length.h"

#include "animation/throw_motion.h"

namespace trajectoire {

// Steps the motion as a run does, without drawing: it costs a few microseconds.
int StepsOfRun(std::int16_t stepsPerSecond) {
  ThrowMotion motion(stepsPerSecond);
  while (!ThrowMotion::Landed(motion.Current())) motion.Advance();
  return motion.StepCount() + 1;
}

}  // namespace trajectoire
