#include "draw_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "recording_surface.h"
#include "surface_fixture.h"

namespace trajectoire::testing {
namespace {

constexpr int kFixedSceneCalls = 13;
constexpr int kCallsPerSample = 5;

SampleLists ThreeSamples() {
  SampleLists samples;
  samples.Append(50, 55);
  samples.Append(90, 130.2f);
  samples.Append(130, 195.4f);
  return samples;
}

class FirstPictureTest : public SurfaceTest {
 protected:
  FirstPictureTest() { DrawScene(surface, SampleLists{}, 50, 50, 50, 55); }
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
  const QPoint topLeft = surface.ToPixel({11, 61});
  const QPoint bottomRight = surface.ToPixel({89, 39});
  int red = 0;
  for (int y = topLeft.y(); y <= bottomRight.y(); ++y) {
    for (int x = topLeft.x(); x <= bottomRight.x(); ++x) red += AtPixel(x, y) == colours::Red;
  }
  EXPECT_GT(red, 30);
}

TEST_F(FirstPictureTest, HasNoTrailColours) {
  const Picture picture = surface.Image();
  EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), colours::Blue), 0);
  EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), colours::LightGrey), 0);
}

TEST_F(FirstPictureTest, LeavesBothStylesSolid) {
  EXPECT_EQ(surface.GetFillStyle(), FillStyle::Solid);
  EXPECT_EQ(surface.GetDrawStyle(), DrawStyle::Solid);
}

TEST_F(SurfaceTest, TrailShowsInItsColoursAndTheTicksOnTheGround) {
  const SampleLists samples = ThreeSamples();
  DrawScene(surface, samples, 130, 50, 130, 195.4f);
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

TEST(DrawSceneCallsTest, TrailIsDrawnFromTheSamplesDottedAndEmpty) {
  const SampleLists samples = ThreeSamples();
  RecordingSurface surface;
  DrawScene(surface, samples, 130, 50, 130, 195.4f);
  ASSERT_EQ(surface.calls.size(), static_cast<std::size_t>(kFixedSceneCalls + 3 * kCallsPerSample));

  const float x0 = samples.X(0);
  const float y0 = samples.Y(0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto* call = &surface.calls[kFixedSceneCalls + i * kCallsPerSample];
    const float x = samples.X(i);
    const float y = samples.Y(i);
    for (int k = 0; k < kCallsPerSample; ++k) {
      EXPECT_EQ(call[k].drawStyle, DrawStyle::Dot);
      EXPECT_EQ(call[k].fillStyle, FillStyle::Transparent);
    }
    EXPECT_EQ(call[0].kind, RecordingSurface::Kind::Circle);
    EXPECT_EQ(call[0].colour, colours::Black);
    EXPECT_EQ(call[0].radius, 10);
    EXPECT_EQ(call[0].a.x, x);
    EXPECT_EQ(call[0].a.y, y);
    EXPECT_EQ(call[1].colour, colours::Blue);
    EXPECT_EQ(call[1].a.x, x0);
    EXPECT_EQ(call[1].a.y, y);
    EXPECT_EQ(call[2].colour, colours::Black);  // tick, 5 units up from the ground
    EXPECT_EQ(call[2].a.x, x);
    EXPECT_EQ(call[2].a.y, 30);
    EXPECT_EQ(call[2].b.y, 35);
    EXPECT_EQ(call[3].colour, colours::LightGrey);  // across from the reference ball
    EXPECT_EQ(call[3].a.x, x0);
    EXPECT_EQ(call[3].b.x, x);
    EXPECT_EQ(call[3].a.y, y);
    EXPECT_EQ(call[3].b.y, y);
    EXPECT_EQ(call[4].colour, colours::LightGrey);  // up from the launch height
    EXPECT_EQ(call[4].a.y, y0);
    EXPECT_EQ(call[4].b.y, y);
    EXPECT_EQ(call[4].a.x, x);
    EXPECT_EQ(call[4].b.x, x);
  }
  const auto* first = &surface.calls[kFixedSceneCalls];
  EXPECT_EQ(first[3].a.x, first[3].b.x) << "sample 0 has no horizontal connector";
  EXPECT_EQ(first[4].a.y, first[4].b.y) << "sample 0 has no vertical connector";
}

TEST(DrawSceneCallsTest, GroundFollowsTheCartButTheStartOutlineStays) {
  RecordingSurface surface;
  DrawScene(surface, SampleLists{}, 400, 90, 400, 300);
  ASSERT_EQ(surface.calls.size(), static_cast<std::size_t>(kFixedSceneCalls));
  const auto& ground = surface.calls[8];
  EXPECT_EQ(ground.a.y, 70);
  EXPECT_EQ(ground.b.y, 70);
  EXPECT_EQ(ground.a.x, 0);
  EXPECT_EQ(ground.b.x, 761);
  const auto& outline = surface.calls[10];
  EXPECT_EQ(outline.shape, LineShape::Box);
  EXPECT_EQ(outline.drawStyle, DrawStyle::Dot);
  EXPECT_EQ(outline.a.x, 10);
  EXPECT_EQ(outline.a.y, 62);
  EXPECT_EQ(outline.b.x, 90);
  EXPECT_EQ(outline.b.y, 38);
  const auto& referenceBall = surface.calls[9];
  EXPECT_EQ(referenceBall.a.x, 50);
  EXPECT_EQ(referenceBall.a.y, 300);
  EXPECT_EQ(referenceBall.colour, colours::Red);
  EXPECT_EQ(referenceBall.fillStyle, FillStyle::Transparent);
}

}  // namespace
}  // namespace trajectoire::testing
