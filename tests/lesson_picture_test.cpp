// The lesson's picture painted by the Qt surface: at any pixel scale it is
// made of the scene's six colours and the arrows' three, the letters of its
// legend included, so that a GIF keeps every pixel exactly.

#include "support/lesson_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "lesson/lesson_scene.h"
#include "picture_files/gif_encoder.h"
#include "qt_surface/qt_drawing_surface.h"
#include "scene/scene_area.h"
#include "support/gif_decoding.h"
#include "support/picture_difference.h"
#include "support/run_so_far.h"
#include "support/scratch_folder.h"

namespace trajectoire::testing {
namespace {

const std::set<Colour> kNineColours{colours::White,      colours::Black,       colours::Red,
                                    colours::Yellow,     colours::Blue,        colours::LightGrey,
                                    colours::DarkOrange, colours::BluishGreen, colours::Purple};

std::string Hex(Colour colour) {
  std::ostringstream out;
  out << "0x" << std::hex << colour;
  return out.str();
}

class LessonPictureTest : public ::testing::TestWithParam<double> {};

TEST_P(LessonPictureTest, IsMadeOfNineExactColoursAtAnyScaleAndSavesAsItIs) {
  const RunSoFar run = RunUntil(100, 1234);
  for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
    QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
    ASSERT_TRUE(surface.SetPixelScale(GetParam()));
    surface.Scale(kSceneUpperLeft, kSceneLowerRight);
    LessonScene scene({view, true, true, true});
    scene.Draw(surface, run.Moment());
    const Picture picture = surface.Image();

    std::set<Colour> found(picture.pixels.begin(), picture.pixels.end());
    for (const Colour colour : found)
      EXPECT_TRUE(kNineColours.contains(colour)) << "a colour of its own: " << Hex(colour);
    for (const Colour arrow : {colours::DarkOrange, colours::BluishGreen, colours::Purple}) {
      EXPECT_TRUE(found.contains(arrow)) << Hex(arrow) << " is missing";
    }
    // ctest runs each scale in a process of its own, side by side: each in a folder of its own.
    const ScratchFolder folder;
    const std::string path = (folder.path() / "lesson_picture.gif").string();
    const std::vector<std::uint8_t> bytes = EncodeGif(picture);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EXPECT_TRUE(SamePixels(picture, DecodeGif(path)));
  }
}

// The letters are drawn at the scale, not blown up: twice as fine, they are
// about twice as tall in pixels.
TEST_P(LessonPictureTest, TheLegendsLettersGrowWithTheScale) {
  const auto inkHeight = [](double scale) {
    QtDrawingSurface surface(kScenePixelWidth, kScenePixelHeight);
    surface.SetPixelScale(scale);
    surface.Scale(kSceneUpperLeft, kSceneLowerRight);
    surface.Print({100, 200}, "Wg", 12, colours::Purple);
    const Picture picture = surface.Image();
    int top = picture.height;
    int bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) == colours::Purple) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    return bottom - top + 1;
  };
  const double scale = GetParam();
  const int atOne = inkHeight(1);
  ASSERT_GT(atOne, 8) << "letters of 12 units are drawn at all";
  EXPECT_NEAR(inkHeight(scale), atOne * scale, 2 + scale) << "at scale " << scale;
}

// Drawn step after step on one surface, as a run draws it, where the arrows
// at the marks are drawn again between marks, each picture is the moment
// drawn alone on a new surface: across the mark at the first second too.
TEST_P(LessonPictureTest, DrawnStepAfterStepEachPictureIsTheMomentDrawnAlone) {
  const auto surfaceAtScale = [this] {
    auto surface = std::make_unique<QtDrawingSurface>(kScenePixelWidth, kScenePixelHeight);
    surface->SetPixelScale(GetParam());
    surface->Scale(kSceneUpperLeft, kSceneLowerRight);
    return surface;
  };
  for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
    const LessonTools every{view, true, true, true};
    const std::unique_ptr<QtDrawingSurface> surface = surfaceAtScale();
    LessonScene scene(every);
    for (int step = 95; step <= 105; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const RunSoFar run = RunUntil(100, step);
      scene.Draw(*surface, run.Moment());
      const std::unique_ptr<QtDrawingSurface> alone = surfaceAtScale();
      LessonScene(every).Draw(*alone, run.Moment());
      ASSERT_TRUE(SamePixels(alone->Image(), surface->Image()));
    }
  }
}

// Δv, 9.6 units per second straight down from each mark's centre, shows as
// an arrow out of the mark (radius 10): purple runs down the mark's column
// from inside it to 20 units below its centre. At the marks' x = 50 + 40 t
// and height 55 + 80 t - 4.8 t^2.
TEST(DeltaVPictureTest, ReachesWellOutOfEachMark) {
  const Picture picture = LessonPicture({ViewFrame::Ground, false, false, true}, RunUntil(100, kLanding));
  QtDrawingSurface geometry(kScenePixelWidth, kScenePixelHeight);
  geometry.Scale(kSceneUpperLeft, kSceneLowerRight);
  for (const int second : {1, 4, 8, 9, 13, 16}) {
    const double x = 50 + 40 * second;
    const double height = 55 + 80 * second - 4.8 * second * second;
    const QPoint centre = geometry.ToPixel({static_cast<float>(x), static_cast<float>(height)});
    const QPoint outside = geometry.ToPixel({static_cast<float>(x), static_cast<float>(height - 20)});
    int purple = 0;
    for (int y = centre.y(); y <= outside.y(); ++y) {
      for (int dx = -1; dx <= 1; ++dx) purple += picture.At(centre.x() + dx, y) == colours::Purple ? 1 : 0;
    }
    EXPECT_GE(purple, outside.y() - centre.y())
        << "purple pixels from the centre of the mark of second " << second << " to 20 units below it, pixels "
        << centre.y() << " to " << outside.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, LessonPictureTest, ::testing::Values(1.0, 1.5, 2.0, 3.0),
                         [](const auto& info) { return "Scale" + std::to_string(static_cast<int>(info.param * 10)); });

}  // namespace
}  // namespace trajectoire::testing
