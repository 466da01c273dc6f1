/*
 * Checks that placing the frame on a screen makes the window fill the whole screen box and sets
 * the frame, at its inner box's size, halfway across and a third of the way down, with offsets
 * going negative when the screen is smaller than the frame.
 */
#include "main_window/frame_placement.h"

#include <gtest/gtest.h>

namespace trajectoire::testing {
namespace {

struct ScreenCase {
  float screenWidth;
  float screenHeight;
  float frameLeft;
  float frameTop;
};

TEST(FramePlacementTest, FillsTheScreenAndPlacesTheFrameCentredAcrossAThirdDown) {
  // For 1024 x 768, left = (15360 - 11655) / 2 = 1852.5 and top = (11520 - 8295) / 3 = 1075; at
  // 640 x 480, (9600 - 11655) / 2 gives -1027.5.
  const ScreenCase cases[] = {
      {15360, 11520, 1852.5f, 1075},  // 1024 x 768
      {28800, 16200, 8572.5f, 2635},  // 1920 x 1080
      {9600, 7200, -1027.5f, -365},   // 640 x 480, smaller than the frame
  };
  for (const ScreenCase& c : cases) {
    const FramePlacement placement = PlaceFrameOnScreen(TwipsBox{0, 0, 11880, 8490}, TwipsBox{120, 120, 11655, 8295},
                                                        TwipsBox{0, 0, c.screenWidth, c.screenHeight});
    EXPECT_EQ(placement.window.Width, c.screenWidth);
    EXPECT_EQ(placement.window.Height, c.screenHeight);
    EXPECT_EQ(placement.frame.Left, c.frameLeft) << c.screenWidth;
    EXPECT_EQ(placement.frame.Top, c.frameTop) << c.screenWidth;
    EXPECT_EQ(placement.frame.Width, 11655);
    EXPECT_EQ(placement.frame.Height, 8295);
  }
}

}  // namespace
}  // namespace trajectoire::testing
