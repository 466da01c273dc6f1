#include "lesson/frame_of_reference.h"

namespace trajectoire {

FrameOfReference::FrameOfReference(ViewFrame view)
    : view_(view), scene_(view == ViewFrame::Cart ? SceneFrame::FromCartAt(kCartXSeenFromTheCart) : SceneFrame()) {}

Velocity FrameOfReference::Of(Velocity seenFromGround) const {
  if (view_ == ViewFrame::Ground) return seenFromGround;
  return {seenFromGround.vx - experiment::vx, seenFromGround.vy};
}

}  // namespace trajectoire
