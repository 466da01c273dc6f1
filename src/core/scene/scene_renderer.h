#pragma once

#include "drawing_surface/drawing_surface.h"
#include "scene/scene_description.h"
#include "scene/scene_moment.h"

namespace trajectoire {

// Draws the pictures of a run and says what they show, for those who
// listen rather than look. This one draws and tells the plain throw seen
// from the ground; a lesson's tools draw and tell more.
class SceneRenderer {
 public:
  virtual ~SceneRenderer() = default;

  virtual void Draw(DrawingSurface& surface, const SceneMoment& moment);
  // The picture before any run.
  virtual PictureDescription DescribeStart(const SceneMoment& moment);
  // At the sample of second `second`, the moment's step.
  virtual PictureDescription DescribeSample(int second, const SceneMoment& moment);
  // At the landing step, with every sample of the run on the picture.
  virtual PictureDescription DescribeLanding(const SceneMoment& moment);
  // The run held at the moment's step.
  virtual PictureDescription DescribePause(const SceneMoment& moment);
};

}  // namespace trajectoire
