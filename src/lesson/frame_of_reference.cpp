/*
 * Seen from the cart, the scene is fixed at the cart's x at landing, and velocities lose the
 * cart's constant horizontal speed. Seen from the ground, a default SceneFrame is used and
 * velocities are returned as they are.
 */
#include "lesson/frame_of_reference.h"

#include "animation/experiment.h"
#include "animation/run_length.h"

namespace trajectoire {

float CartXAtLanding(std::int16_t stepsPerSecond) { return MotionAtLanding(stepsPerSecond).Current().xCart; }

FrameOfReference::FrameOfReference(ViewFrame view, std::int16_t stepsPerSecond)
    : view_(view),
      scene_(view == ViewFrame::Cart ? SceneFrame::FromCartAt(CartXAtLanding(stepsPerSecond)) : SceneFrame()) {}

Velocity FrameOfReference::Of(Velocity seenFromGround) const {
  if (view_ == ViewFrame::Ground) return seenFromGround;
  return {seenFromGround.vx - experiment::vx, seenFromGround.vy};
}

}  // namespace trajectoire
