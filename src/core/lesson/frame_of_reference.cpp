/*
 * Builds the scene frame for the chosen view and turns ground velocities into that view. Seen from
 * the cart, only the horizontal part changes: it loses the cart's velocity at that time.
 */
#include "lesson/frame_of_reference.h"

namespace trajectoire {

namespace {

SceneFrame SceneFrameOf(ViewFrame view, const ExperimentValues& values) {
  // The lesson's own values use the fixed cart position and the default frame; any other values
  // build both frames from themselves.
  if (values.AreTheLessons()) {
    return view == ViewFrame::Cart ? SceneFrame::FromCartAt(kCartXSeenFromTheCart) : SceneFrame();
  }
  return view == ViewFrame::Cart ? SceneFrame::FromCart(values) : SceneFrame::FromGround(values);
}

}  // namespace

FrameOfReference::FrameOfReference(ViewFrame view, const ExperimentValues& values)
    : view_(view), values_(values), scene_(SceneFrameOf(view, values)) {}

Velocity FrameOfReference::Of(Velocity seenFromGround, double t) const {
  if (view_ == ViewFrame::Ground) return seenFromGround;
  return {seenFromGround.vx - values_.CartVelocity(t), seenFromGround.vy};
}

}  // namespace trajectoire
