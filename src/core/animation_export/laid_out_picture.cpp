/*
 * Draws one scene moment with a LessonScene into a fresh Raster at the scene's pixel size and
 * returns its image.
 */
#include "animation_export/laid_out_picture.h"

#include "lesson/lesson_scene.h"
#include "raster/raster.h"
#include "scene/scene_area.h"

namespace trajectoire {

Picture DrawAtLaidOutSize(const SceneMoment& moment, const LessonTools& tools) {
  Raster laidOut(kScenePixelWidth, kScenePixelHeight);
  // Scale has to come before drawing so that user units map onto the laid-out pixels.
  laidOut.Scale(kSceneUpperLeft, kSceneLowerRight);
  LessonScene scene(tools);
  scene.Draw(laidOut, moment);
  return laidOut.Image();
}

}  // namespace trajectoire
