#include "lesson/frame_of_reference.h"

#include "animation/experiment.h"
#include "animation/run_length.h"

namespace trajectoire {

using experiment::halfGravity;

Velocity BallVelocity(double t) { return {experiment::vx, experiment::vy - 2 * halfGravity * t}; }

Velocity ReferenceBallVelocity(double t) { return {0, experiment::vy - 2 * halfGravity * t}; }

float CartXAtLanding(std::int16_t stepsPerSecond) { return MotionAtLanding(stepsPerSecond).Current().xCart; }

FrameOfReference::FrameOfReference(ViewFrame view, std::int16_t stepsPerSecond)
    : view_(view), cartXAtLanding_(view == ViewFrame::Cart ? CartXAtLanding(stepsPerSecond) : 0) {}

double FrameOfReference::X(double groundX, double cartX) const {
  return view_ == ViewFrame::Ground ? groundX : groundX - cartX + cartXAtLanding_;
}

Velocity FrameOfReference::Of(Velocity seenFromGround) const {
  if (view_ == ViewFrame::Ground) return seenFromGround;
  return {seenFromGround.vx - experiment::vx, seenFromGround.vy};
}

}  // namespace trajectoire
