#pragma once

#include "experiment/experiment_values.h"

namespace trajectoire {

// A velocity in user units per simulated second, y upwards.
struct Velocity {
  double vx;
  double vy;

  friend Velocity operator-(Velocity a, Velocity b) { return {a.vx - b.vx, a.vy - b.vy}; }
};

// Seen from the ground, at `t` simulated seconds: the ball keeps the cart's
// horizontal speed; both balls share the vertical throw.
Velocity BallVelocity(double t);
Velocity ReferenceBallVelocity(double t);
// The same in the experiment of `values`: the ball keeps the horizontal
// velocity the cart had when it threw it, whatever the cart does after.
Velocity BallVelocity(const ExperimentValues& values, double t);
Velocity ReferenceBallVelocity(const ExperimentValues& values, double t);

}  // namespace trajectoire
