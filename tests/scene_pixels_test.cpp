/*
 * Checks what DrawScene paints by reading colours back from the fixture's surface. The first
 * picture has no samples, the cart at rest at (50, 50) and the ball at (50, 55). A second picture
 * adds a three-sample trail. Tests read single user points with At, or count colours over pixel
 * rectangles whose corners come from ToPixel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "scene/draw_scene.h"
#include "support/surface_fixture.h"
#include "support/three_samples.h"

namespace trajectoire::testing {
namespace {

class FirstPictureTest : public SurfaceTest {
 protected:
  // Each test gets a fixture of its own, so each one reads a freshly drawn first picture.
  FirstPictureTest() { DrawScene(surface, SampleLists{}, {50, 50}, {50, 55}); }
};

struct Probe {
  UserPoint at;
  Colour expected;
  const char* what;
};

TEST_F(FirstPictureTest, ShowsTheCartAtRestWithTheBallInside) {
  const Probe probes[] = {
      {{20, 50}, colours::Yellow, "body"},
      {{80, 56}, colours::Yellow, "body near its top right"},
      {{50, 50}, colours::Yellow, "body inside the reference circle"},
      {{20, 62}, colours::Black, "top edge of the body"},
      {{20, 38}, colours::Black, "bottom edge of the body"},
      {{10, 50}, colours::Black, "left edge of the body"},
      {{50, 63.5f}, colours::Red, "top of the ball above the body"},
      {{23.3f, 38}, colours::Black, "left hub"},
      {{76.7f, 38}, colours::Black, "right hub"},
      {{23.3f, 33}, colours::Yellow, "left wheel below its hub"},
      {{76.7f, 33}, colours::Yellow, "right wheel below its hub"},
      {{0, 30}, colours::Black, "ground at the left edge"},
      {{380, 30}, colours::Black, "ground in the middle"},
      {{761, 30}, colours::Black, "ground at the right edge"},
      {{380, 31.5f}, colours::White, "just above the ground"},
      {{50, 80}, colours::White, "above the cart"},
      {{400, 300}, colours::White, "the sky"},
      {{700, 10}, colours::White, "below the ground"},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(At(probe.at), probe.expected) << probe.what;
  }
}

TEST_F(FirstPictureTest, ReferenceCircleIsDrawnOverTheBody) {
  // User (11, 61) to (89, 39) is the inside of the body. Higher user y gives a smaller pixel row,
  // so these two corners are the top left and the bottom right. More than 30 red pixels there
  // means the yellow fill did not cover the circle.
  const QPoint topLeft = surface.ToPixel({11, 61});
  const QPoint bottomRight = surface.ToPixel({89, 39});
  int red = 0;
  for (int y = topLeft.y(); y <= bottomRight.y(); ++y) {
    for (int x = topLeft.x(); x <= bottomRight.x(); ++x) red += AtPixel(x, y) == colours::Red;
  }
  EXPECT_GT(red, 30);
}

// Blue and light grey appear only with a trail, as the test below shows, so an empty sample list
// must leave neither.
TEST_F(FirstPictureTest, HasNoTrailColours) {
  const Picture picture = surface.Image();
  EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), colours::Blue), 0);
  EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), colours::LightGrey), 0);
}

// Even an empty scene must end with both styles Solid, for whatever is drawn after it.
TEST_F(FirstPictureTest, LeavesBothStylesSolid) {
  EXPECT_EQ(surface.GetFillStyle(), FillStyle::Solid);
  EXPECT_EQ(surface.GetDrawStyle(), DrawStyle::Solid);
}

TEST_F(SurfaceTest, TrailShowsInItsColoursAndTheTicksOnTheGround) {
  const SampleLists samples = ThreeSamples();
  DrawScene(surface, samples, {130, 50}, {130, 195.4f});
  const Picture picture = surface.Image();
  EXPECT_GT(std::count(picture.pixels.begin(), picture.pixels.end(), colours::Blue), 20);
  EXPECT_GT(std::count(picture.pixels.begin(), picture.pixels.end(), colours::LightGrey), 20);
  // The tick is dotted like the rest of the trail: every other pixel from the ground up to 5 units.
  const int column = surface.ToPixel({90, 0}).x();
  int black = 0;
  for (int y = surface.ToPixel({0, 35}).y(); y < surface.ToPixel({0, 30}).y(); ++y)
    black += AtPixel(column, y) == colours::Black;
  EXPECT_GE(black, 2);
  EXPECT_EQ(At({90, 37}), colours::White);
}

}  // namespace
}  // namespace trajectoire::testing
