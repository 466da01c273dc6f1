/*
 * Adds the lesson tools' facts to a picture's description, and moves a step's positions into the
 * frame it is seen from.
 */
#include "lesson/lesson_description.h"

namespace trajectoire {

ToolFacts ToolFactsOf(const LessonTools& tools, const FrameOfReference& frame, double t) {
  // The velocity stays empty unless velocity or component arrows are switched on.
  ToolFacts facts{frame.view() == ViewFrame::Cart ? FrameShown::Cart : FrameShown::Ground, std::nullopt};
  if (tools.vectors || tools.components) {
    const Velocity velocity = frame.Of(BallVelocity(frame.values(), t), t);
    facts.velocity = VelocityFact{static_cast<float>(velocity.vx), static_cast<float>(velocity.vy)};
  }
  return facts;
}

ThrowStep SeenIn(const FrameOfReference& frame, const ThrowStep& seenFromGround) {
  ThrowStep seen = seenFromGround;
  // Both x positions are mapped with the cart's ground x of the same step.
  seen.xBall = static_cast<float>(frame.X(seenFromGround.xBall, seenFromGround.xCart));
  seen.xCart = static_cast<float>(frame.X(seenFromGround.xCart, seenFromGround.xCart));
  return seen;
}

}  // namespace trajectoire
