/*
 * Adapts a SceneMoment to the free drawing and description functions. Each method takes from the
 * moment only the step, samples, cart, ball or step rate it needs and forwards them.
 */
#include "animation/scene_renderer.h"

#include "animation/draw_scene.h"
#include "animation/scene_description.h"

namespace trajectoire {

void SceneRenderer::Draw(DrawingSurface& surface, const SceneMoment& moment) {
  DrawScene(surface, moment.samples, moment.Cart(), moment.Ball());
}

// The start sentence never varies, so the moment goes unused.
std::string SceneRenderer::DescribeStart(const SceneMoment&) { return trajectoire::DescribeStart(); }

std::string SceneRenderer::DescribeSample(int second, const SceneMoment& moment) {
  return trajectoire::DescribeSample(second, moment.step, moment.samples.numbers);
}

std::string SceneRenderer::DescribeLanding(const SceneMoment& moment) {
  // The number of marked positions is the count of x values in the sample lists.
  return trajectoire::DescribeLanding(moment.step, moment.samples.lstX.ListCount(), moment.samples.numbers);
}

std::string SceneRenderer::DescribePause(const SceneMoment& moment) {
  return trajectoire::DescribePause(moment.step, moment.stepsPerSecond, moment.samples.numbers);
}

}  // namespace trajectoire
