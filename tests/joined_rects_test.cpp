#include "raster/joined_rects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace trajectoire::testing {
namespace {

using Region = std::set<std::pair<int, int>>;

// The pixels the rectangles cover, row and column.
Region RegionOf(const std::vector<PixelRect>& rects) {
  Region region;
  for (const PixelRect& rect : rects) {
    for (int y = rect.top; y < rect.Bottom(); ++y) {
      for (int x = rect.left; x < rect.Right(); ++x) region.insert({y, x});
    }
  }
  return region;
}

bool Covers(const Region& region, const Region& part) {
  return std::includes(region.begin(), region.end(), part.begin(), part.end());
}

struct JoinCase {
  const char* name;
  std::vector<PixelRect> changed;
  std::vector<PixelRect> expected;
};

TEST(JoinedRectsTest, JoinsRectanglesWhereTheRectangleAroundThemAddsLittle) {
  const JoinCase cases[] = {
      {"nothing", {}, {}},
      {"one", {{10, 20, 30, 16}}, {{10, 20, 30, 16}}},
      // Bands of 16 rows down a moving ball, each a little wider or narrower.
      {"bands one under another", {{100, 32, 10, 16}, {98, 48, 14, 16}, {101, 64, 8, 16}}, {{98, 32, 14, 48}}},
      // 10 x 16 each, 400 pixels apart: the rectangle around them adds 6,400 pixels.
      {"far apart in one band", {{0, 0, 10, 16}, {410, 0, 10, 16}}, {{0, 0, 10, 16}, {410, 0, 10, 16}}},
      // Around them, 64 x 64 more than the two: the most that is joined.
      {"at the slack", {{0, 0, 64, 32}, {0, 96, 64, 32}}, {{0, 0, 64, 128}}},
      {"one row past it", {{0, 0, 64, 32}, {0, 97, 64, 32}}, {{0, 0, 64, 32}, {0, 97, 64, 32}}},
      // The top one is worth joining to neither below it alone, but is to the two joined.
      {"joined again once grown", {{0, 0, 100, 16}, {0, 40, 10, 50}, {90, 40, 10, 50}}, {{0, 0, 100, 90}}},
      {"two far clusters stay two",
       {{10, 10, 5, 16}, {12, 26, 5, 16}, {600, 300, 5, 16}, {601, 316, 5, 16}},
       {{10, 10, 7, 32}, {600, 300, 6, 32}}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PixelRect> joined = JoinNearbyRects(c.changed);
    EXPECT_TRUE(RegionOf(joined) == RegionOf(c.expected)) << "not the rectangles expected";
    EXPECT_TRUE(Covers(RegionOf(joined), RegionOf(c.changed))) << "covers all that changed";
  }
}

}  // namespace
}  // namespace trajectoire::testing
