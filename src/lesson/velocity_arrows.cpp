/*
 * Draws the lesson's arrows: at each whole-second mark of the ball and of the reference ball, its
 * velocity and, if asked, its change over the next second; then the arrows at both balls' current
 * positions. Every velocity passes through frame.Of first, so the arrows match the chosen view.
 */
#include "lesson/velocity_arrows.h"

#include "animation/draw_scene.h"
#include "animation/experiment.h"
#include "lesson/arrow.h"

namespace trajectoire {
namespace {

// The components first, so that the velocity shows over them where they meet.
void DrawVelocity(DrawingSurface& surface, UserPoint at, Velocity velocity, const LessonTools& tools) {
  if (tools.components) {
    // The two components are separate arrows from the same point; a zero component draws nothing,
    // because DrawArrow skips a length of zero.
    DrawArrow(surface, at, {velocity.vx, 0}, kComponentColour);
    DrawArrow(surface, at, {0, velocity.vy}, kComponentColour);
  }
  if (tools.vectors) DrawArrow(surface, at, velocity, kVelocityColour);
}

// A mark's arrows: its velocity at `second` and the change from there to the next second.
void DrawMark(DrawingSurface& surface, UserPoint at, Velocity (*velocityAt)(double), int second,
              const LessonTools& tools, const FrameOfReference& frame) {
  const Velocity velocity = frame.Of(velocityAt(second));
  DrawVelocity(surface, at, velocity, tools);
  // Both velocities lose the same horizontal shift in the cart frame, so the change is the same in
  // either view; it asks for second + 1, which for the last mark is one second past it.
  if (tools.deltaV) DrawArrow(surface, at, frame.Of(velocityAt(second + 1)) - velocity, kVelocityChangeColour);
}

}  // namespace

void DrawVelocityArrows(DrawingSurface& surface, const SceneMoment& moment, const LessonTools& tools,
                        const FrameOfReference& frame) {
  // Marks are numbered 0 to count - 1, one for each entry of lstX.
  const int count = moment.samples.lstX.ListCount();
  for (int second = 0; second < count; ++second) {
    const TrailMarks marks = MarksOf(moment.samples, second, frame.scene());
    DrawMark(surface, marks.ball, BallVelocity, second, tools, frame);
    DrawMark(surface, marks.reference, ReferenceBallVelocity, second, tools, frame);
  }
  const ThrowStep& step = moment.step;
  const auto y = static_cast<float>(step.yBall);
  const UserPoint ball{static_cast<float>(frame.X(step.xBall, step.xCart)), y};
  // The reference ball is placed at experiment::xStart seen from the ground, at the same height as
  // the ball.
  const UserPoint reference{static_cast<float>(frame.X(experiment::xStart, step.xCart)), y};
  // The current arrows use the step's own time, not a whole second.
  DrawVelocity(surface, ball, frame.Of(BallVelocity(step.t)), tools);
  DrawVelocity(surface, reference, frame.Of(ReferenceBallVelocity(step.t)), tools);
}

}  // namespace trajectoire
