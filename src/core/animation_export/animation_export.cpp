/*
 * Records a run off screen into an animated GIF through three overloads. The first two fill in
 * defaults, first no lesson tools and then the lesson's experiment values, before the last one
 * does the work. That one draws a LessonScene into a Raster of the scene's pixel size through
 * RecordRun. It hands each frame to the encoder along with its delay and the rectangle that
 * changed.
 */
#include "animation_export/animation_export.h"

#include "experiment/experiment.h"
#include "lesson/lesson_scene.h"
#include "picture_files/animated_gif.h"
#include "raster/raster.h"
#include "scene/scene_area.h"

namespace trajectoire {

std::optional<std::vector<std::uint8_t>> ExportAnimation(int stepsPerSecond, const RecordingProgress& progress) {
  return ExportAnimation(stepsPerSecond, LessonTools{}, progress);
}

std::optional<std::vector<std::uint8_t>> ExportAnimation(int stepsPerSecond, const LessonTools& tools,
                                                         const RecordingProgress& progress) {
  // A default ExperimentValues holds the lesson's own throw.
  return ExportAnimation(stepsPerSecond, tools, ExperimentValues{}, progress);
}

std::optional<std::vector<std::uint8_t>> ExportAnimation(int stepsPerSecond, const LessonTools& tools,
                                                         const ExperimentValues& values,
                                                         const RecordingProgress& progress) {
  Raster surface(kScenePixelWidth, kScenePixelHeight);
  AnimatedGifEncoder gif(kScenePixelWidth, kScenePixelHeight);
  LessonScene scene(tools);
  const ChangedFrameSink encode = [&gif](const Picture& frame, int delayCentiseconds, PixelRect changed) {
    gif.AddFrame(frame, delayCentiseconds, changed);
  };
  // A false return from RecordRun abandons the GIF and gives no bytes.
  if (!RecordRun(surface, stepsPerSecond, experiment::stepSlot, encode, progress, scene, values)) {
    return std::nullopt;
  }
  return gif.Finish();
}

}  // namespace trajectoire
