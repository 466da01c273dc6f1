#include "lesson/frame_of_reference.h"

#include <gtest/gtest.h>

namespace trajectoire {
namespace {

// Seen from the cart, the cart stands where the throw brings the ball back
// to the height it left from: 80 t - 4.8 t^2 = 0 at t = 80 / 4.8, when the
// cart is at 50 + 40 t = 716.67. The frame knows no speed: every run is seen
// from the same place.
TEST(FrameOfReferenceTest, SeenFromTheCartTheCartStandsWhereTheBallComesBack) {
  const double cartX = 50 + 40 * (80 / 4.8);
  EXPECT_NEAR(kCartXSeenFromTheCart, 716.6667, 1e-4);
  const FrameOfReference cart(ViewFrame::Cart);
  for (const double t : {0.0, 3.0, 8.36, 16.68}) {
    const double groundCartX = 50 + 40 * t;
    EXPECT_NEAR(cart.X(groundCartX, groundCartX), cartX, 1e-9) << "the ball above the cart stays above it at " << t;
    EXPECT_NEAR(cart.X(50, groundCartX), cartX - 40 * t, 1e-9) << "the start falls back 40 units a second, at " << t;
  }
  const FrameOfReference ground(ViewFrame::Ground);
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
    const FrameOfReference frame(c.view);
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
