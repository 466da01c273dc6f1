/*
 * Checks that NextDifference returns the index of the first pixel in [from, to) where two rows
 * differ, or to when none does.
 */
#include "picture_files/row_difference.h"

#include <gtest/gtest.h>

#include <vector>

namespace trajectoire::testing {
namespace {

// Rows of 40 pixels, two blocks and a tail, with one pixel changed or none.
TEST(RowDifferenceTest, FindsTheFirstChangedPixelInABlockOrTheTail) {
  // Cases include 15/16 and 31/32, the edges between blocks and tail, plus ranges starting after
  // the change.
  const struct {
    int changed;  // -1: none
    int from;
    int to;
    int expected;
  } cases[] = {
      {0, 0, 40, 0},    {15, 0, 40, 15},  {16, 0, 40, 16},  {31, 0, 40, 31},  {32, 0, 40, 32},
      {39, 0, 40, 39},  {-1, 0, 40, 40},  {20, 5, 40, 20},  {20, 21, 40, 40}, {20, 20, 40, 20},
      {39, 24, 39, 39}, {17, 17, 18, 17}, {17, 18, 18, 18},
  };
  for (const auto& c : cases) {
    std::vector<Colour> before(40, colours::White);
    std::vector<Colour> after = before;
    // For {20, 21, 40}, the changed pixel lies before from, so the search reaches 40.
    if (c.changed >= 0) after[c.changed] = colours::Black;
    EXPECT_EQ(NextDifference(before.data(), after.data(), c.from, c.to), c.expected)
        << "pixel " << c.changed << " changed, looking from " << c.from << " to " << c.to;
  }
}

}  // namespace
}  // namespace trajectoire::testing
