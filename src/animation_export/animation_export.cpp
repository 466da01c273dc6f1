/*
 * Records a whole run off screen into an animated GIF. RecordRun draws each frame on a Qt surface
 * of the scene's pixel size and hands it to the encoder with its delay. The encoded bytes are
 * returned unless RecordRun reports failure.
 */
#include "animation_export/animation_export.h"

#include "animation/experiment.h"
#include "animation/scene_area.h"
#include "picture_files/animated_gif.h"
#include "qt_surface/qt_drawing_surface.h"

namespace trajectoire {

std::optional<std::vector<std::uint8_t>> ExportAnimation(int stepsPerSecond, const RecordingProgress& progress) {
  QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
  AnimatedGifEncoder gif(kScenePixelWidth, kScenePixelHeight);
  const auto encode = [&gif](const Picture& frame, int delayCentiseconds) { gif.AddFrame(frame, delayCentiseconds); };
  // When RecordRun returns false no bytes are produced and Finish is never called.
  if (!RecordRun(surface, stepsPerSecond, experiment::stepSlot, encode, progress)) return std::nullopt;
  return gif.Finish();
}

}  // namespace trajectoire
