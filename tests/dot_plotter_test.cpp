#include "raster/dot_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trajectoire::testing {
namespace {

constexpr std::uint32_t kInk = 0xFF0000FF;

using Dots = std::set<std::pair<int, int>>;

// An empty raster inside a larger block of memory, so that a pixel written outside it shows.
class Raster {
 public:
  Raster(int width, int height) : width_(width), height_(height), pixels_((height + 2) * kStride, 0) {}

  PixelRows Rows() { return PixelRows{pixels_.data() + kStride, kStride, width_, height_}; }
  Dots Plotted() const {
    Dots dots;
    for (int y = -1; y <= height_; ++y) {
      for (int x = 0; x < kStride; ++x) {
        if (pixels_[(y + 1) * kStride + x] == kInk) dots.insert({x, y});
      }
    }
    return dots;
  }

 private:
  static constexpr int kStride = 128;
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

bool Touch(std::pair<int, int> a, std::pair<int, int> b) {
  return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
}

// Alternation leaves a gap between any two dots of one outline.
void ExpectNoTwoDotsTouch(const Dots& dots) {
  for (auto a = dots.begin(); a != dots.end(); ++a) {
    for (auto b = std::next(a); b != dots.end(); ++b) {
      EXPECT_FALSE(Touch(*a, *b)) << a->first << "," << a->second << " and " << b->first << "," << b->second;
    }
  }
}

class DottedCircleTest : public ::testing::TestWithParam<int> {};

// Round, with the dots every other pixel all the way around: no eighth
// missing or walked twice, and the dots where the eighths meet one apart.
TEST_P(DottedCircleTest, IsRoundAndDottedAllTheWayAround) {
  const int radius = GetParam();
  const Pixel centre{60, 60};
  Raster raster(121, 121);
  DotPlotter(raster.Rows()).Circle(centre, radius, kInk);
  const Dots dots = raster.Plotted();

  ASSERT_FALSE(dots.empty());
  ExpectNoTwoDotsTouch(dots);
  for (const auto& [x, y] : dots) {
    EXPECT_NEAR(std::hypot(x - centre.x, y - centre.y), radius, 0.75) << x << "," << y;
  }
  for (int degree = 0; degree < 360; ++degree) {
    const double angle = degree * std::numbers::pi / 180;
    const double x = centre.x + radius * std::cos(angle);
    const double y = centre.y + radius * std::sin(angle);
    bool near = false;
    for (const auto& dot : dots) near = near || std::hypot(dot.first - x, dot.second - y) <= 2.1;
    EXPECT_TRUE(near) << "no dot near " << degree << " degrees";
  }
}

INSTANTIATE_TEST_SUITE_P(Radii, DottedCircleTest, ::testing::Values(1, 2, 3, 7, 10, 25, 56));

TEST(DottedCircleTest, OfRadiusZeroIsTheCentre) {
  Raster raster(9, 9);
  DotPlotter(raster.Rows()).Circle({4, 4}, 0, kInk);
  EXPECT_EQ(raster.Plotted(), Dots({{4, 4}}));
}

// A circle cut by the edges keeps the dots it has when whole, and writes nothing outside.
TEST(DottedCircleTest, CutByTheEdgesKeepsItsDots) {
  Raster whole(121, 121);
  DotPlotter(whole.Rows()).Circle({60, 60}, 20, kInk);
  Raster cut(30, 30);
  DotPlotter(cut.Rows()).Circle({25, 5}, 20, kInk);
  Dots expected;
  for (const auto& [x, y] : whole.Plotted()) {
    if (x - 35 >= 0 && x - 35 < 30 && y - 55 >= 0 && y - 55 < 30) expected.insert({x - 35, y - 55});
  }
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(cut.Plotted(), expected);
}

struct SegmentCase {
  Pixel from;
  Pixel to;
};

class DottedSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

// Within half a pixel of the line through the segment's ends.
void ExpectOnTheLine(const Dots& pixels, Pixel from, Pixel to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double norm = std::max(std::hypot(dx, dy), 1.0);  // a one-pixel segment is its only pixel
  for (const auto& [x, y] : pixels) {
    EXPECT_LE(std::abs((x - from.x) * dy - (y - from.y) * dx) / norm, 0.5 + 1e-9) << x << "," << y;
  }
}

// Every octant's direction: the dots start at `from`, lie on the line, and alternate.
TEST_P(DottedSegmentTest, StartsAtItsFirstEndAndAlternatesAlongTheLine) {
  const auto [from, to] = GetParam();
  Raster raster(100, 60);
  DotPlotter(raster.Rows()).Segment(from, to, kInk);
  const Dots dots = raster.Plotted();

  const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + 1;
  EXPECT_EQ(static_cast<int>(dots.size()), (length + 1) / 2);
  EXPECT_TRUE(dots.contains({from.x, from.y}));
  EXPECT_EQ(dots.contains({to.x, to.y}), length % 2 == 1);
  ExpectNoTwoDotsTouch(dots);
  ExpectOnTheLine(dots, from, to);
}

INSTANTIATE_TEST_SUITE_P(Directions, DottedSegmentTest,
                         ::testing::Values(SegmentCase{{10, 10}, {90, 30}}, SegmentCase{{10, 10}, {30, 50}},
                                           SegmentCase{{90, 10}, {10, 31}}, SegmentCase{{50, 10}, {40, 50}},
                                           SegmentCase{{90, 50}, {10, 10}}, SegmentCase{{30, 50}, {10, 11}},
                                           SegmentCase{{10, 50}, {90, 30}}, SegmentCase{{40, 50}, {50, 10}},
                                           SegmentCase{{20, 20}, {60, 20}}, SegmentCase{{20, 20}, {20, 45}},
                                           SegmentCase{{20, 20}, {20, 20}}),
                         [](const auto& info) {
                           const SegmentCase& c = info.param;
                           return "From" + std::to_string(c.from.x) + "_" + std::to_string(c.from.y) + "To" +
                                  std::to_string(c.to.x) + "_" + std::to_string(c.to.y);
                         });

// Solid, the same line has every pixel: one in each step along its longer
// side, each touching the next, both ends included, none off the line.
TEST_P(DottedSegmentTest, SolidHasEveryPixelFromEndToEnd) {
  const auto [from, to] = GetParam();
  Raster raster(100, 60);
  DotPlotter(raster.Rows()).SolidSegment(from, to, kInk);
  const Dots pixels = raster.Plotted();

  const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + 1;
  EXPECT_EQ(static_cast<int>(pixels.size()), length);
  EXPECT_TRUE(pixels.contains({from.x, from.y}));
  EXPECT_TRUE(pixels.contains({to.x, to.y}));
  ExpectOnTheLine(pixels, from, to);
  // A pixel, not its x and y: clang before 16 (emscripten's) cannot capture a structured binding.
  for (const std::pair<int, int>& pixel : pixels) {
    const bool joined =
        pixels.size() == 1 || std::any_of(pixels.begin(), pixels.end(), [&](const std::pair<int, int>& other) {
          return other != pixel && Touch(other, pixel);
        });
    EXPECT_TRUE(joined) << "a gap at " << pixel.first << "," << pixel.second;
  }
}

// Cut by the raster's edges or by the area that may be written, a straight
// segment, dotted or solid, has the very pixels it has whole there: those a
// whole number of steps from its first end.
TEST(StraightSegmentTest, CutByTheWritableAreaKeepsItsDots) {
  const PixelBounds writable{7, 3, 33, 40};
  const SegmentCase cases[] = {{{-5, 20}, {60, 20}}, {{60, 20}, {-5, 20}}, {{20, -7}, {20, 45}},
                               {{20, 45}, {20, -7}}, {{8, 10}, {8, 10}},   {{40, 12}, {35, 12}}};
  for (const auto& [from, to] : cases) {
    for (const int every : {1, 2}) {
      Raster raster(50, 50);
      PixelRows rows = raster.Rows();
      rows.writable = writable;
      DotPlotter plotter(rows);
      every == 1 ? plotter.SolidSegment(from, to, kInk) : plotter.Segment(from, to, kInk);
      Dots expected;
      const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
      for (int k = 0; k <= length; k += every) {
        const int x = from.x + (to.x > from.x ? k : to.x < from.x ? -k : 0);
        const int y = from.y + (to.y > from.y ? k : to.y < from.y ? -k : 0);
        if (writable.Contains(x, y)) expected.insert({x, y});
      }
      EXPECT_EQ(raster.Plotted(), expected)
          << "every " << every << " from (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
    }
  }
}

// Clockwise from the top left corner, the pattern runs on round the corners.
TEST(DottedBoxTest, AlternatesAllRoundItsEdges) {
  Raster raster(100, 60);
  DotPlotter(raster.Rows()).Box({10, 10}, {40, 30}, kInk);
  const Dots dots = raster.Plotted();
  EXPECT_EQ(dots.size(), 50u);  // half the 100 pixels round the edges
  EXPECT_TRUE(dots.contains({10, 10}));
  ExpectNoTwoDotsTouch(dots);
  for (const auto& [x, y] : dots) EXPECT_TRUE(x == 10 || x == 40 || y == 10 || y == 30) << x << "," << y;
}

TEST(DottedBoxTest, OfNoHeightIsALine) {
  Raster box(100, 60);
  DotPlotter(box.Rows()).Box({10, 20}, {40, 20}, kInk);
  Raster line(100, 60);
  DotPlotter(line.Rows()).Segment({10, 20}, {40, 20}, kInk);
  EXPECT_EQ(box.Plotted(), line.Plotted());
}

}  // namespace
}  // namespace trajectoire::testing
