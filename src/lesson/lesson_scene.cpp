/*
 * Wraps the plain SceneRenderer. Each Draw and Describe call first checks whether all tools are
 * off, and if so returns the base class's result untouched. Otherwise it takes a cached
 * FrameOfReference, draws or words the scene in that frame, and adds arrows, their legend or a
 * velocity sentence only when the tools ask for them.
 */
#include "lesson/lesson_scene.h"

#include "animation/draw_scene.h"
#include "animation/scene_description.h"
#include "lesson/arrow_legend.h"
#include "lesson/lesson_description.h"
#include "lesson/velocity_arrows.h"

namespace trajectoire {

void LessonScene::Draw(DrawingSurface& surface, const SceneMoment& moment) {
  // Handing over to the base here, before any frame is built, is what keeps the figures identical
  // to the plain scene when no tool is on.
  if (tools_.AllOff()) {
    SceneRenderer::Draw(surface, moment);
    return;
  }
  const FrameOfReference& frame = FrameFor(moment);
  DrawScene(surface, moment.samples, moment.Cart(), moment.Ball(), frame.scene());
  // The legend is drawn only together with the arrows, and after them.
  if (!DrawsArrows(tools_)) return;
  DrawVelocityArrows(surface, moment, tools_, frame);
  DrawArrowLegend(surface, tools_);
}

std::string LessonScene::DescribeStart(const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribeStart(moment);
  const FrameOfReference& frame = FrameFor(moment);
  return "The cart at rest at its start, " + SeenFrom(frame.view()) +
         ", with the ball inside it; no position marked yet." + VelocityTold(frame, moment);
}

std::string LessonScene::DescribeSample(int second, const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribeSample(second, moment);
  const FrameOfReference& frame = FrameFor(moment);
  return DescribeBallAt(std::to_string(second) + " s, " + SeenFrom(frame.view()), SeenIn(frame, moment.step),
                        moment.samples.numbers) +
         VelocityTold(frame, moment);
}

std::string LessonScene::DescribeLanding(const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribeLanding(moment);
  const FrameOfReference& frame = FrameFor(moment);
  const NumberText& numbers = moment.samples.numbers;
  // The landing time shows one decimal, where samples show the whole second; the count of marks is
  // the length of lstX.
  return DescribeLandingAt(numbers.FixedPoint(moment.step.t, 1) + " s, " + SeenFrom(frame.view()),
                           SeenIn(frame, moment.step), moment.samples.lstX.ListCount(), numbers) +
         VelocityTold(frame, moment);
}

std::string LessonScene::DescribePause(const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribePause(moment);
  const FrameOfReference& frame = FrameFor(moment);
  const NumberText& numbers = moment.samples.numbers;
  return DescribeBallAt(
             "Paused at " + StepTime(moment.step, moment.stepsPerSecond, numbers) + ", " + SeenFrom(frame.view()),
             SeenIn(frame, moment.step), numbers) +
         VelocityTold(frame, moment);
}

const FrameOfReference& LessonScene::FrameFor(const SceneMoment& moment) {
  // Rebuilt when there is none yet, when SetTools changed the view, or when the run's steps per
  // second changed, since the cart's x at landing depends on that rate. The reference returned
  // points into frame_ and is only good until a later call rebuilds it.
  if (!frame_ || frame_->view() != tools_.view || frameStepsPerSecond_ != moment.stepsPerSecond) {
    frame_.emplace(tools_.view, moment.stepsPerSecond);
    frameStepsPerSecond_ = moment.stepsPerSecond;
  }
  return *frame_;
}

std::string LessonScene::VelocityTold(const FrameOfReference& frame, const SceneMoment& moment) const {
  // Either arrow tool turns the sentence on, and deltaV alone adds none; the leading space joins
  // it to the sentence before.
  if (!tools_.vectors && !tools_.components) return "";
  return " " + DescribeVelocity(frame.Of(BallVelocity(moment.step.t)), moment.samples.numbers);
}

}  // namespace trajectoire
