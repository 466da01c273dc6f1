/*
 * Gives the velocities of the thrown ball and of the reference ball seen from the ground. Both
 * share the throw's vertical velocity, and only the thrown ball moves sideways, at the cart's
 * speed.
 */
#include "lesson/velocity.h"

#include "experiment/experiment.h"

namespace trajectoire {

// Twice halfGravity is the full gravity, so vy drops by it each second.
Velocity BallVelocity(double t) { return {experiment::vx, experiment::vy - 2 * experiment::halfGravity * t}; }

Velocity ReferenceBallVelocity(double t) { return {0, experiment::vy - 2 * experiment::halfGravity * t}; }

Velocity BallVelocity(const ExperimentValues& values, double t) {
  return {values.cartSpeed, values.BallVerticalVelocity(t)};
}

Velocity ReferenceBallVelocity(const ExperimentValues& values, double t) { return {0, values.BallVerticalVelocity(t)}; }

}  // namespace trajectoire
