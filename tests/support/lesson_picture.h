#pragma once

#include "drawing_surface/picture.h"
#include "lesson/lesson_scene.h"
#include "qt_surface/qt_drawing_surface.h"
#include "scene/scene_area.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {

// The picture of a run so far as the lesson's `tools` draw it, at the laid-out size.
inline Picture LessonPicture(const LessonTools& tools, const RunSoFar& run) {
  QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
  surface.Scale(kSceneUpperLeft, kSceneLowerRight);
  LessonScene scene(tools);
  scene.Draw(surface, run.Moment());
  return surface.Image();
}

}  // namespace trajectoire::testing
