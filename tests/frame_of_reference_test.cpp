#include "lesson/frame_of_reference.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trajectoire {
namespace {

// The ball is back once it is within 4 units of the cart's height (50), on
// its way down: 55 + 80 t - 4.8 t^2 = 54 gives t = 16.6792 s, when the cart
// is at 50 + 40 t = 717.17. The landing step comes at most one step later.
TEST(FrameOfReferenceTest, SeenFromTheCartTheCartStandsWhereItLands) {
  const double firstLandingTime = (80 + std::sqrt(80.0 * 80 + 4 * 4.8)) / 9.6;
  const double earliestX = 50 + 40 * firstLandingTime;
  for (const std::int16_t stepsPerSecond : {10, 37, 100, 1000}) {
    const double latestX = earliestX + 40.0 / stepsPerSecond + 1e-3;
    const float landing = CartXAtLanding(stepsPerSecond);
    EXPECT_GE(landing, earliestX - 1e-3) << "at " << stepsPerSecond << " steps a second";
    EXPECT_LE(landing, latestX) << "at " << stepsPerSecond << " steps a second";

    const FrameOfReference cart(ViewFrame::Cart, stepsPerSecond);
    EXPECT_FLOAT_EQ(cart.X(50 + 40 * 3, 50 + 40 * 3), landing) << "the ball above the cart stays above it";
    EXPECT_FLOAT_EQ(cart.X(50, 50 + 40 * 3), landing - 120) << "the start falls back 40 units a second";
  }
  const FrameOfReference ground(ViewFrame::Ground, 100);
  EXPECT_EQ(ground.X(170, 170), 170);
  EXPECT_EQ(ground.X(50, 170), 50);
}

TEST(FrameOfReferenceTest, VelocitiesInEachFrame) {
  struct Case {
    double t;
    ViewFrame view;
    Velocity ball;
    Velocity reference;
  };
  const Case cases[] = {
      {0, ViewFrame::Ground, {40, 80}, {0, 80}},
      {8, ViewFrame::Ground, {40, 3.2}, {0, 3.2}},    // still rising just before the top
      {9, ViewFrame::Ground, {40, -6.4}, {0, -6.4}},  // falling just after it
      {16, ViewFrame::Ground, {40, -73.6}, {0, -73.6}},
      {0, ViewFrame::Cart, {0, 80}, {-40, 80}},
      {8, ViewFrame::Cart, {0, 3.2}, {-40, 3.2}},
      {16, ViewFrame::Cart, {0, -73.6}, {-40, -73.6}},
  };
  for (const Case& c : cases) {
    const FrameOfReference frame(c.view, 100);
    const Velocity ball = frame.Of(BallVelocity(c.t));
    const Velocity reference = frame.Of(ReferenceBallVelocity(c.t));
    const char* name = c.view == ViewFrame::Ground ? "ground" : "cart";
    EXPECT_NEAR(ball.vx, c.ball.vx, 1e-9) << "ball vx at " << c.t << " s seen from the " << name;
    EXPECT_NEAR(ball.vy, c.ball.vy, 1e-9) << "ball vy at " << c.t << " s seen from the " << name;
    EXPECT_NEAR(reference.vx, c.reference.vx, 1e-9) << "reference vx at " << c.t << " s seen from the " << name;
    EXPECT_NEAR(reference.vy, c.reference.vy, 1e-9) << "reference vy at " << c.t << " s seen from the " << name;
  }
}

TEST(LessonToolsTest, AllOffIsTheDefaultOnly) {
  EXPECT_TRUE(LessonTools{}.AllOff());
  EXPECT_FALSE((LessonTools{ViewFrame::Cart}).AllOff());
  EXPECT_FALSE((LessonTools{.deltaV = true}).AllOff());
}

}  // namespace
}  // namespace trajectoire
