#include "lesson/lesson_description.h"

namespace trajectoire {

ToolsTold TellTools(const LessonTools& tools, const FrameOfReference& frame, double t) {
  ToolsTold told{frame.view() == ViewFrame::Cart ? FrameTold::Cart : FrameTold::Ground, std::nullopt};
  if (tools.vectors || tools.components) {
    const Velocity velocity = frame.Of(BallVelocity(t));
    told.velocity = VelocityTold{static_cast<float>(velocity.vx), static_cast<float>(velocity.vy)};
  }
  return told;
}

ThrowStep SeenIn(const FrameOfReference& frame, const ThrowStep& seenFromGround) {
  ThrowStep seen = seenFromGround;
  seen.xBall = static_cast<float>(frame.X(seenFromGround.xBall, seenFromGround.xCart));
  seen.xCart = static_cast<float>(frame.X(seenFromGround.xCart, seenFromGround.xCart));
  return seen;
}

}  // namespace trajectoire
