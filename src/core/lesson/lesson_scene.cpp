/*
 * Draws and describes each picture of a run with the lesson tools, and hands every call to the
 * base renderer while all tools are off. Otherwise each call builds a frame of reference from the
 * tools' view and the moment's experiment. It then draws the scene, the arrows and their legend in
 * that frame, or fills a plain description with positions seen in the frame and adds the tool
 * facts to it.
 */
#include "lesson/lesson_scene.h"

#include "lesson/arrow_legend.h"
#include "lesson/lesson_description.h"
#include "lesson/velocity_arrows.h"
#include "scene/draw_scene.h"

namespace trajectoire {

void LessonScene::Draw(DrawingSurface& surface, const SceneMoment& moment) {
  if (tools_.AllOff()) {
    SceneRenderer::Draw(surface, moment);
    return;
  }
  const FrameOfReference frame = Frame(moment);
  DrawScene(surface, moment.samples, moment.Cart(), moment.Ball(), frame.scene());
  // The spot where the ball came down is marked only for experiments other than the lesson's own,
  // and only once the step has landed.
  if (!moment.experiment.AreTheLessons() && ThrowMotion::Landed(moment.step)) {
    DrawWhereTheBallCameDown(surface, moment.Cart(), moment.Ball(), frame.scene());
  }
  // The legend goes on after the arrows, and only when some arrow is drawn.
  if (!DrawsArrows(tools_)) return;
  DrawVelocityArrows(surface, moment, tools_, frame);
  DrawArrowLegend(surface, tools_);
}

PictureDescription LessonScene::DescribeStart(const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribeStart(moment);
  return StartDescription{ToolFactsOf(tools_, Frame(moment), moment.step.t)};
}

PictureDescription LessonScene::DescribeSample(int second, const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribeSample(second, moment);
  const FrameOfReference frame = Frame(moment);
  // The step is moved into the frame before it is described, so the told positions are the ones
  // drawn.
  SampleDescription told = trajectoire::DescribeSample(second, SeenIn(frame, moment.step), moment.experiment);
  told.tools = ToolFactsOf(tools_, frame, moment.step.t);
  return told;
}

PictureDescription LessonScene::DescribeLanding(const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribeLanding(moment);
  const FrameOfReference frame = Frame(moment);
  LandingDescription told =
      trajectoire::DescribeLanding(SeenIn(frame, moment.step), moment.samples.lstX.ListCount(), moment.experiment);
  told.tools = ToolFactsOf(tools_, frame, moment.step.t);
  return told;
}

PictureDescription LessonScene::DescribePause(const SceneMoment& moment) {
  if (tools_.AllOff()) return SceneRenderer::DescribePause(moment);
  const FrameOfReference frame = Frame(moment);
  PauseDescription told =
      trajectoire::DescribePause(SeenIn(frame, moment.step), moment.stepsPerSecond, moment.experiment);
  told.tools = ToolFactsOf(tools_, frame, moment.step.t);
  return told;
}

}  // namespace trajectoire
