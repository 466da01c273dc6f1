// The raster alone, without any toolkit, draws the desktop's very pictures:
// the files in tests/data were written by the program when its pixels came
// partly from the toolkit.

#include <gtest/gtest.h>

#include <string>

#include "lesson/lesson_scene.h"
#include "raster/raster.h"
#include "scene/scene_area.h"
#include "support/gif_decoding.h"
#include "support/picture_difference.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {
namespace {

TEST(RasterPictureTest, IsTheDesktopsPlainPictureWithoutAToolkit) {
  const struct {
    const char* file;
    int stepIndex;  // -1: before any run
  } cases[] = {
      {"default_start.gif", -1}, {"default_step_833_at_100.gif", 833}, {"default_landed_at_100.gif", kLanding}};
  Raster raster(kScenePixelWidth, kScenePixelHeight);
  raster.Scale(kSceneUpperLeft, kSceneLowerRight);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const RunSoFar run = c.stepIndex < 0 ? RunSoFar{SampleLists{}, kStartStep} : RunUntil(100, c.stepIndex);
    LessonScene(LessonTools{}).Draw(raster, run.Moment());
    EXPECT_TRUE(SamePixels(DecodeGif(std::string(TRAJECTOIRE_TEST_DATA) + "/" + c.file), raster.Image()));
  }
}

}  // namespace
}  // namespace trajectoire::testing
