/*
 * Draws the lesson's velocity arrows at every trail mark of both balls and on the two current
 * balls. Velocities are worked out on the ground and then turned into the frame at their own time.
 * Positions come from the frame's scene mapping.
 */
#include "lesson/velocity_arrows.h"

#include "experiment/experiment.h"
#include "lesson/arrow.h"
#include "scene/draw_scene.h"

namespace trajectoire {
namespace {

// The components first, so that the velocity shows over them where they meet.
void DrawVelocity(DrawingSurface& surface, UserPoint at, Velocity velocity, const LessonTools& tools) {
  if (tools.components) {
    DrawArrow(surface, at, {velocity.vx, 0}, kComponentColour);
    DrawArrow(surface, at, {0, velocity.vy}, kComponentColour);
  }
  if (tools.vectors) DrawArrow(surface, at, velocity, kVelocityColour);
}

// A mark and the ball's velocity there, at its second and at the next.
struct Mark {
  UserPoint at;
  Velocity velocity;
  Velocity next;
};

using VelocityAt = Velocity (*)(const ExperimentValues&, double);

Mark MarkAt(UserPoint at, VelocityAt velocityAt, int second, const FrameOfReference& frame) {
  const ExperimentValues& values = frame.values();
  // The whole second is passed as the time, so a mark's velocity is taken at that second and not
  // at the slightly later time at which its sample was stepped.
  return Mark{at, frame.Of(velocityAt(values, second), second), frame.Of(velocityAt(values, second + 1), second + 1)};
}

// A mark's arrows: its velocity and the change from there to the next second.
void DrawMark(DrawingSurface& surface, const Mark& mark, const LessonTools& tools) {
  DrawVelocity(surface, mark.at, mark.velocity, tools);
  if (tools.deltaV) {
    // Both velocities are in the same frame, so a cart moving at a steady speed cancels out of the
    // change.
    DrawArrow(surface, mark.at, mark.next - mark.velocity, kVelocityChangeColour, kVelocityChangeUnitsPerSpeed);
  }
}

void DrawMarks(DrawingSurface& surface, const SceneMoment& moment, const LessonTools& tools,
               const FrameOfReference& frame) {
  const int count = moment.samples.lstX.ListCount();
  // One pair of marks for each sampled second: the thrown ball's and the reference ball's, read
  // from the same index.
  for (int second = 0; second < count; ++second) {
    const TrailMarks at = MarksOf(moment.samples, second, frame.scene());
    DrawMark(surface, MarkAt(at.ball, BallVelocity, second, frame), tools);
    DrawMark(surface, MarkAt(at.reference, ReferenceBallVelocity, second, frame), tools);
  }
}

}  // namespace

void DrawVelocityArrows(DrawingSurface& surface, const SceneMoment& moment, const LessonTools& tools,
                        const FrameOfReference& frame) {
  DrawMarks(surface, moment, tools, frame);
  const ThrowStep& step = moment.step;
  // Both current balls are drawn at one height, because they share the vertical throw.
  const auto y = static_cast<float>(frame.scene().Y(step.yBall));
  const UserPoint ball{static_cast<float>(frame.scene().X(step.xBall, step.xCart)), y};
  // The reference ball stays at the start x on the ground and is moved into the frame with the
  // cart's x.
  const UserPoint reference{static_cast<float>(frame.scene().X(experiment::xStart, step.xCart)), y};
  const ExperimentValues& values = frame.values();
  DrawVelocity(surface, ball, frame.Of(BallVelocity(values, step.t), step.t), tools);
  DrawVelocity(surface, reference, frame.Of(ReferenceBallVelocity(values, step.t), step.t), tools);
}

}  // namespace trajectoire
