/*
 * Draws and describes the plain throw seen from the ground. For the lesson's values, Draw uses the
 * default SceneFrame at scale 1. For any other values it uses a frame scaled to fit the whole
 * throw and, once the step has landed, adds the measure from the cart. Each Describe method passes
 * the moment's fields on to the free function of the same name.
 */
#include "scene/scene_renderer.h"

#include "scene/draw_scene.h"

namespace trajectoire {

void SceneRenderer::Draw(DrawingSurface& surface, const SceneMoment& moment) {
  if (moment.experiment.AreTheLessons()) {
    DrawScene(surface, moment.samples, moment.Cart(), moment.Ball());
    return;
  }
  const SceneFrame frame = SceneFrame::FromGround(moment.experiment);
  DrawScene(surface, moment.samples, moment.Cart(), moment.Ball(), frame);
  // The measure is only meaningful after landing, so it is drawn only for the landing step.
  if (ThrowMotion::Landed(moment.step)) DrawWhereTheBallCameDown(surface, moment.Cart(), moment.Ball(), frame);
}

// Before a run there are no facts to tell. The tools stay at their defaults, with the frame
// unnamed.
PictureDescription SceneRenderer::DescribeStart(const SceneMoment&) { return StartDescription{}; }

PictureDescription SceneRenderer::DescribeSample(int second, const SceneMoment& moment) {
  return trajectoire::DescribeSample(second, moment.step, moment.experiment);
}

PictureDescription SceneRenderer::DescribeLanding(const SceneMoment& moment) {
  // The marks told are the count of samples in the x list.
  return trajectoire::DescribeLanding(moment.step, moment.samples.lstX.ListCount(), moment.experiment);
}

PictureDescription SceneRenderer::DescribePause(const SceneMoment& moment) {
  return trajectoire::DescribePause(moment.step, moment.stepsPerSecond, moment.experiment);
}

}  // namespace trajectoire
