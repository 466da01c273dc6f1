#include "scene/scene_renderer.h"

#include "scene/draw_scene.h"

namespace trajectoire {

void SceneRenderer::Draw(DrawingSurface& surface, const SceneMoment& moment) {
  DrawScene(surface, moment.samples, moment.Cart(), moment.Ball());
}

PictureDescription SceneRenderer::DescribeStart(const SceneMoment&) { return StartDescription{}; }

PictureDescription SceneRenderer::DescribeSample(int second, const SceneMoment& moment) {
  return trajectoire::DescribeSample(second, moment.step);
}

PictureDescription SceneRenderer::DescribeLanding(const SceneMoment& moment) {
  return trajectoire::DescribeLanding(moment.step, moment.samples.lstX.ListCount());
}

PictureDescription SceneRenderer::DescribePause(const SceneMoment& moment) {
  return trajectoire::DescribePause(moment.step, moment.stepsPerSecond);
}

}  // namespace trajectoire
