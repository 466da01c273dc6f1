#pragma once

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

}  // namespace trajectoire
