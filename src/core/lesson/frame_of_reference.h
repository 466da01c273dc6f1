#pragma once

#include "experiment/experiment.h"
#include "lesson/lesson_tools.h"
#include "lesson/velocity.h"
#include "scene/scene_frame.h"

namespace trajectoire {

// Seen from the cart, the cart stands still where the throw brings the ball
// back to the height it left from: 50 + 40 x 80 / 4.8 = 716.67, where the
// ball lands. It is the same at every speed, so that two classes that ran at
// different speeds read the same numbers, and both throws stay on the picture.
inline constexpr double kCartXSeenFromTheCart =
    experiment::xStart + static_cast<double>(experiment::vx) * experiment::vy / experiment::halfGravity;

// Turns what is seen from the ground into what is seen in `view`, in the
// experiment of `values`: the lesson's unless told otherwise.
class FrameOfReference {
 public:
  explicit FrameOfReference(ViewFrame view, const ExperimentValues& values = {});

  ViewFrame view() const { return view_; }
  const ExperimentValues& values() const { return values_; }
  // Where the scene's x positions are drawn in this frame.
  const SceneFrame& scene() const { return scene_; }
  // An x seen from the ground when the cart is at `cartX`.
  double X(double groundX, double cartX) const { return scene_.Seen(groundX, cartX); }
  // At the throw; and `t` simulated seconds after it, as the cart may have sped up or slowed down.
  Velocity Of(Velocity seenFromGround) const { return Of(seenFromGround, 0); }
  Velocity Of(Velocity seenFromGround, double t) const;

 private:
  ViewFrame view_;
  ExperimentValues values_;
  SceneFrame scene_;
};

}  // namespace trajectoire
