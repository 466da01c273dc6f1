/*
 * Tests DrawScene by recording every call it makes on a RecordingSurface. Thirteen calls that do
 * not depend on the samples come first, then five dotted, transparent calls for each sample, in
 * sample order. The tests read calls by index, so any change to the number or order of DrawScene's
 * calls shifts every expectation after it.
 */
#include "scene/draw_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/recording_surface.h"
#include "support/three_samples.h"

namespace trajectoire::testing {
namespace {

// Calls are located by index from these two values, e.g. sample 2's circle is at 13 + 2 * 5 = 23.
constexpr int kFixedSceneCalls = 13;
constexpr int kCallsPerSample = 5;

TEST(DrawSceneCallsTest, TrailIsDrawnFromTheSamplesDottedAndEmpty) {
  const SampleLists samples = ThreeSamples();
  RecordingSurface surface;
  DrawScene(surface, samples, {130, 50}, {130, 195.4f});
  // Three samples give 13 + 3 * 5 = 28 calls; the assert stops the test before the indexed reads
  // below could run past the end.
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
    // The cart is at y 50 here, so the ground is at 30 and the tick runs from 30 to 35; the other
    // test's cart at y 90 puts the ground at 70.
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
  // Sample 0 is the launch point, so x equals x0 and y equals y0: both connectors shrink to a
  // point but are still drawn, which keeps every sample at five calls.
  EXPECT_EQ(first[3].a.x, first[3].b.x) << "sample 0 has no horizontal connector";
  EXPECT_EQ(first[4].a.y, first[4].b.y) << "sample 0 has no vertical connector";
}

TEST(DrawSceneCallsTest, GroundFollowsTheCartButTheStartOutlineStays) {
  RecordingSurface surface;
  // With no samples only the fixed calls remain, so indices 8, 9 and 10 are the ground, the
  // reference ball and the start outline.
  DrawScene(surface, SampleLists{}, {400, 90}, {400, 300});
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
