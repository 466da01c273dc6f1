#pragma once

#include <cstdint>

#include "lesson/lesson_tools.h"

namespace trajectoire {

// A velocity in user units per simulated second, y upwards.
struct Velocity {
  double vx;
  double vy;
};

// Seen from the ground, at `t` simulated seconds: the ball keeps the cart's
// horizontal speed; both balls share the vertical throw.
Velocity BallVelocity(double t);
Velocity ReferenceBallVelocity(double t);

// Where the cart stands at the landing step of a run at `stepsPerSecond`.
// Seen from the cart, the cart stays there all run long, so that both throws
// stay on the picture.
float CartXAtLanding(std::int16_t stepsPerSecond);

// Turns what is seen from the ground into what is seen in `view`.
class FrameOfReference {
 public:
  FrameOfReference(ViewFrame view, std::int16_t stepsPerSecond);

  ViewFrame view() const { return view_; }
  // An x seen from the ground when the cart is at `cartX`.
  double X(double groundX, double cartX) const;
  Velocity Of(Velocity seenFromGround) const;

 private:
  ViewFrame view_;
  double cartXAtLanding_;
};

}  // namespace trajectoire
