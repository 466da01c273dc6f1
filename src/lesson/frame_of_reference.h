#pragma once

#include <cstdint>

#include "animation/scene_frame.h"
#include "lesson/lesson_tools.h"
#include "lesson/velocity.h"

namespace trajectoire {

// Where the cart stands at the landing step of a run at `stepsPerSecond`.
// Seen from the cart, the cart stays there all run long, so that both throws
// stay on the picture.
float CartXAtLanding(std::int16_t stepsPerSecond);

// Turns what is seen from the ground into what is seen in `view`.
class FrameOfReference {
 public:
  FrameOfReference(ViewFrame view, std::int16_t stepsPerSecond);

  ViewFrame view() const { return view_; }
  // Where the scene's x positions are drawn in this frame.
  const SceneFrame& scene() const { return scene_; }
  // An x seen from the ground when the cart is at `cartX`.
  double X(double groundX, double cartX) const { return scene_.X(groundX, cartX); }
  Velocity Of(Velocity seenFromGround) const;

 private:
  ViewFrame view_;
  SceneFrame scene_;
};

}  // namespace trajectoire
