// The picture with the lesson's tools, recorded call by call, against what
// the throw's own numbers say: x = 50 + 40 t, height = 55 + 80 t - 4.8 t^2,
// so that the vertical speed is 80 - 9.6 t; arrows 0.6 units long for each
// unit per second.

#include "lesson/lesson_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lesson/arrow.h"
#include "scene/draw_scene.h"
#include "support/recording_surface.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {
namespace {

using Call = RecordingSurface::Call;
using Kind = RecordingSurface::Kind;

constexpr double kScale = 0.6;  // picture units per unit per second
// Δv's own scale, four times as long: 9.6 units per second is 23 units, well
// out of a mark of radius 10.
constexpr double kDeltaVScale = 4 * kScale;
// Positions: a run keeps its time in single precision, which drifts by a
// few ten-thousandths of a second over a run, a hundredth of a unit.
constexpr double kNear = 0.05;
constexpr double kArrowNear = 1e-3;

double Height(double t) { return 55 + 80 * t - 4.8 * t * t; }
double CartX(double t) { return 50 + 40 * t; }

// Seen from the cart, the cart stands where the ball comes back to the
// height it left from, 80 t - 4.8 t^2 = 0 at t = 80 / 4.8: the same x at
// every speed.
constexpr double kCartSeenFromItself = 50 + 40 * (80 / 4.8);

// When a run's clock takes the sample of `second`: it adds a single-precision
// step to a single-precision time, which drifts from the whole second, by
// 0.003 s at 16 s at 1000 steps a second.
double SampleTime(int stepsPerSecond, int second) {
  const auto dt = static_cast<float>(1.0 / stepsPerSecond);
  float t = 0;
  for (int step = 0; step < second * stepsPerSecond; ++step) t = static_cast<float>(static_cast<double>(t) + dt);
  return t;
}

std::vector<Call> Drawn(const LessonTools& tools, const RunSoFar& run) {
  RecordingSurface surface;
  LessonScene scene(tools);
  scene.Draw(surface, run.Moment());
  return surface.calls;
}

template <typename Which>
std::vector<Call> Select(const std::vector<Call>& calls, Which which) {
  std::vector<Call> selected;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(selected), which);
  return selected;
}

bool IsMark(const Call& call, Colour colour) {
  return call.kind == Kind::Circle && call.radius == 10 && call.drawStyle == DrawStyle::Dot && call.colour == colour;
}

::testing::AssertionResult Near(UserPoint actual, double x, double y) {
  if (std::abs(actual.x - x) < kNear && std::abs(actual.y - y) < kNear) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") instead of (" << x << ", " << y
                                       << ")";
}

// Seen from the cart, the cart stands at x 716.67 all run long, at every
// speed; what is fixed to the ground is where it is now, moved back by how
// far the cart has rolled since; each mark is where its ball was at its second.
TEST(LessonSceneTest, SeenFromTheCartTheMarksAndTheGroundAreWhereTheThrowPutsThem) {
  const double still = kCartSeenFromItself;
  for (const std::int16_t speed : {10, 100, 1000}) {
    for (const double seconds : {5.0, 12.34, 1e9}) {
      const bool landing = seconds >= 1e9;
      const int stepIndex = landing ? kLanding : static_cast<int>(seconds * speed);
      const RunSoFar run = RunUntil(speed, stepIndex);
      const double now = run.step.t;
      SCOPED_TRACE("at " + std::to_string(now) + " s, " + std::to_string(speed) + " steps a second");
      const double shift = still - CartX(now);  // what is fixed to the ground moves by this much
      const std::vector<Call> calls = Drawn({ViewFrame::Cart}, run);

      const std::vector<Call> ball = Select(calls, [](const Call& c) { return IsMark(c, colours::Black); });
      const std::vector<Call> reference = Select(calls, [](const Call& c) { return IsMark(c, colours::Blue); });
      const std::vector<Call> ticks = Select(calls, [](const Call& c) {
        return c.kind == Kind::Line && c.drawStyle == DrawStyle::Dot && c.colour == colours::Black &&
               c.b.y - c.a.y == 5;
      });
      const std::vector<Call> connectors = Select(calls, [](const Call& c) { return c.colour == colours::LightGrey; });
      const int marks = landing ? 17 : stepIndex / speed + 1;  // a sample at the first step of each second
      ASSERT_EQ(ball.size(), marks);
      ASSERT_EQ(reference.size(), marks);
      ASSERT_EQ(ticks.size(), marks);
      ASSERT_EQ(connectors.size(), 2 * marks);
      for (int i = 0; i < marks; ++i) {
        SCOPED_TRACE("mark of second " + std::to_string(i));
        const double t = SampleTime(speed, i);
        EXPECT_TRUE(Near(ball[i].a, still, Height(t))) << "the ball's marks stand in one column above the cart";
        EXPECT_TRUE(Near(reference[i].a, still - 40 * t, Height(t))) << "the reference ball's make the parabola";
        EXPECT_TRUE(Near(ticks[i].a, CartX(t) + shift, 30)) << "a tick stays where it is on the ground";
        EXPECT_TRUE(Near(connectors[2 * i].a, still - 40 * t, Height(t)));
        EXPECT_TRUE(Near(connectors[2 * i].b, still, Height(t))) << "across to the ball's mark";
        EXPECT_TRUE(Near(connectors[2 * i + 1].a, still, 55));
        EXPECT_TRUE(Near(connectors[2 * i + 1].b, still, Height(t))) << "up from the launch height";
      }

      const auto body =
          std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.shape == LineShape::FilledBox; });
      ASSERT_NE(body, calls.end());
      EXPECT_TRUE(Near(body->a, still - 40, 62)) << "the cart stays put";
      EXPECT_TRUE(Near(calls[1].a, still, Height(now))) << "the ball goes straight up and down above it";
      const auto referenceBall = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
        return c.kind == Kind::Circle && c.colour == colours::Red && c.fillStyle == FillStyle::Transparent;
      });
      ASSERT_NE(referenceBall, calls.end());
      EXPECT_TRUE(Near(referenceBall->a, 50 + shift, Height(now))) << "its launch point moves back with the ground";
      const auto outline = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
        return c.shape == LineShape::Box && c.drawStyle == DrawStyle::Dot;
      });
      ASSERT_NE(outline, calls.end());
      EXPECT_TRUE(Near(outline->a, 10 + shift, 62)) << "the start outline moves back with the ground";
      const auto ground = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
        return c.kind == Kind::Line && c.drawStyle == DrawStyle::Solid && c.a.y == 30 && c.b.y == 30;
      });
      ASSERT_NE(ground, calls.end());
      EXPECT_EQ(ground->a.x, 0);
      EXPECT_EQ(ground->b.x, 761) << "the ground still spans the picture";
    }
  }
}

// The window's scene draws every run, whatever its speed: a run at another
// speed is drawn as a scene that never drew the run before would draw it, the
// cart where that run puts it.
TEST(LessonSceneTest, ARunAtAnotherSpeedIsDrawnAsIfItWereTheFirst) {
  const struct {
    std::int16_t before;
    std::int16_t now;
  } cases[] = {{100, 10}, {10, 1000}, {1000, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE("a run at " + std::to_string(c.now) + " after one at " + std::to_string(c.before));
    LessonScene scene({ViewFrame::Cart});
    RecordingSurface earlier;
    scene.Draw(earlier, RunUntil(c.before, kLanding).Moment());
    const RunSoFar run = RunUntil(c.now, 5 * c.now);
    RecordingSurface again;
    scene.Draw(again, run.Moment());
    const std::vector<Call> anew = Drawn({ViewFrame::Cart}, run);
    ASSERT_GT(again.calls.size(), 1u);
    EXPECT_TRUE(again.calls == anew) << "the ball stands at x = " << again.calls[1].a.x
                                     << " where a scene new to it puts " << anew[1].a.x;
  }
}

// The shafts of `colour` that start at `from`, as the arrows they draw: tip minus start.
std::vector<UserPoint> ArrowsFrom(const std::vector<Call>& calls, UserPoint from, Colour colour) {
  std::vector<UserPoint> arrows;
  for (const Call& c : calls) {
    if (c.kind == Kind::Line && c.colour == colour && c.a == from) arrows.push_back({c.b.x - c.a.x, c.b.y - c.a.y});
  }
  return arrows;
}

::testing::AssertionResult HasArrow(const std::vector<UserPoint>& arrows, double vx, double vy, double scale = kScale) {
  for (const UserPoint& arrow : arrows) {
    if (std::abs(arrow.x - scale * vx) < kArrowNear && std::abs(arrow.y - scale * vy) < kArrowNear) {
      return ::testing::AssertionSuccess();
    }
  }
  auto failure = ::testing::AssertionFailure()
                 << "no arrow of (" << vx << ", " << vy << ") units per second, " << scale << " units each, among";
  for (const UserPoint& arrow : arrows) failure << " (" << arrow.x / scale << ", " << arrow.y / scale << ")";
  return failure;
}

struct ArrowCase {
  int second;
  ViewFrame view;
  Velocity ball;
  Velocity reference;
};

// Seen from the ground the horizontal part is the cart's 40 at every mark and
// the vertical one loses 9.6 a second, changing sign between 8 and 9; seen
// from the cart the ball's arrow is upright and the reference ball's has a
// part of -40 across. The change from one second to the next is 9.6 down,
// drawn at its own scale from the mark's centre: 23 units, out of the mark.
TEST(LessonSceneTest, ArrowsAtTheMarksShowTheVelocityInTheFrameItsPartsAndItsChange) {
  const ArrowCase cases[] = {
      {0, ViewFrame::Ground, {40, 80}, {0, 80}},     {8, ViewFrame::Ground, {40, 3.2}, {0, 3.2}},
      {9, ViewFrame::Ground, {40, -6.4}, {0, -6.4}}, {16, ViewFrame::Ground, {40, -73.6}, {0, -73.6}},
      {0, ViewFrame::Cart, {0, 80}, {-40, 80}},      {8, ViewFrame::Cart, {0, 3.2}, {-40, 3.2}},
      {9, ViewFrame::Cart, {0, -6.4}, {-40, -6.4}},  {16, ViewFrame::Cart, {0, -73.6}, {-40, -73.6}},
  };
  const RunSoFar run = RunUntil(100, kLanding);
  for (const ArrowCase& c : cases) {
    const char* frame = c.view == ViewFrame::Cart ? "cart" : "ground";
    SCOPED_TRACE(std::to_string(c.second) + " s seen from the " + frame);
    const std::vector<Call> calls = Drawn({c.view, true, true, true}, run);
    const UserPoint marks[] = {Select(calls, [](const Call& x) { return IsMark(x, colours::Black); })[c.second].a,
                               Select(calls, [](const Call& x) { return IsMark(x, colours::Blue); })[c.second].a};
    const Velocity velocities[] = {c.ball, c.reference};
    for (int which = 0; which < 2; ++which) {
      SCOPED_TRACE(which == 0 ? "the ball's mark" : "the reference ball's mark");
      const Velocity v = velocities[which];
      EXPECT_TRUE(HasArrow(ArrowsFrom(calls, marks[which], colours::DarkOrange), v.vx, v.vy));
      const std::vector<UserPoint> parts = ArrowsFrom(calls, marks[which], colours::BluishGreen);
      EXPECT_TRUE(HasArrow(parts, 0, v.vy));
      if (v.vx != 0) {
        EXPECT_TRUE(HasArrow(parts, v.vx, 0));
      }
      const std::vector<UserPoint> change = ArrowsFrom(calls, marks[which], colours::Purple);
      EXPECT_TRUE(HasArrow(change, 0, -9.6, kDeltaVScale));
      for (const UserPoint& arrow : change) {
        EXPECT_GT(std::hypot(arrow.x, arrow.y), 2 * 10) << "Δv reaches well out of its mark, of radius 10";
      }
    }
  }
}

// The arrows on the moving balls, at the landing step's own time.
TEST(LessonSceneTest, ArrowsOnTheMovingBallsShowTheirVelocityNow) {
  const RunSoFar run = RunUntil(100, kLanding);
  const double vy = 80 - 9.6 * run.step.t;
  for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
    SCOPED_TRACE(view == ViewFrame::Cart ? "seen from the cart" : "seen from the ground");
    const std::vector<Call> calls = Drawn({view, true}, run);
    const UserPoint ball = calls[1].a;
    const auto reference = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
      return c.kind == Kind::Circle && c.colour == colours::Red && c.fillStyle == FillStyle::Transparent;
    });
    ASSERT_NE(reference, calls.end());
    const double across = view == ViewFrame::Cart ? 0 : 40;
    EXPECT_TRUE(HasArrow(ArrowsFrom(calls, ball, colours::DarkOrange), across, vy));
    EXPECT_TRUE(HasArrow(ArrowsFrom(calls, reference->a, colours::DarkOrange), across - 40, vy));
  }
}

// Every arrow of a run stays on the picture, whatever the frame and the
// speed, and nothing of the scene reaches the legend's line at the top.
TEST(LessonSceneTest, EveryArrowStaysOnThePictureAndOffTheLegend) {
  for (const std::int16_t speed : {10, 100}) {
    for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
      for (int stepIndex = 0;; stepIndex += 7) {
        const RunSoFar run = RunUntil(speed, stepIndex);
        for (const Call& c : Drawn({view, true, true, true}, run)) {
          for (const UserPoint p : {c.a, c.b}) {
            const bool onPicture = p.x >= 0 && p.x <= 761 && p.y >= 0 && p.y <= 435;
            const bool offLegend = p.y < 400 || (p.y > 412 && c.kind != Kind::Circle && p.x < 300);
            ASSERT_TRUE(onPicture && offLegend)
                << "(" << p.x << ", " << p.y << ") at " << run.step.t << " s, " << speed
                << " steps a second, seen from the " << (view == ViewFrame::Cart ? "cart" : "ground");
          }
        }
        if (ThrowMotion::Landed(run.step)) break;
      }
    }
  }
}

struct LegendCase {
  LessonTools tools;
  std::vector<std::string> texts;
};

TEST(LessonSceneTest, TheLegendShowsTheScaleAndTheKindsOfArrowSwitchedOn) {
  const LegendCase cases[] = {
      {{ViewFrame::Cart}, {}},
      {{ViewFrame::Ground, true}, {"40 /s", "v"}},
      {{ViewFrame::Ground, false, true}, {"40 /s", "vx, vy"}},
      {{ViewFrame::Cart, false, false, true}, {"40 /s", "Δv ×4"}},
      {{ViewFrame::Cart, true, true, true}, {"40 /s", "v", "vx, vy", "Δv ×4"}},
  };
  const RunSoFar run = RunUntil(100, 400);
  for (const LegendCase& c : cases) {
    const std::vector<Call> calls = Drawn(c.tools, run);
    std::vector<std::string> texts;
    for (const Call& call : Select(calls, [](const Call& x) { return x.kind == Kind::Print; }))
      texts.push_back(call.text);
    EXPECT_EQ(texts, c.texts);
    if (c.texts.empty()) continue;
    const auto bar = std::find_if(calls.begin(), calls.end(), [](const Call& x) {
      return x.kind == Kind::Line && x.colour == colours::Black && x.a.y == x.b.y && x.a.y > 412;
    });
    ASSERT_NE(bar, calls.end());
    EXPECT_NEAR(bar->b.x - bar->a.x, kScale * 40, kArrowNear) << "the bar is an arrow of 40 units per second";
  }
}

// With every tool off the figures are the plain scene's, one for one.
TEST(LessonSceneTest, WithEveryToolOffDrawsThePlainScene) {
  for (const int stepIndex : {0, 833, kLanding}) {
    const RunSoFar run = RunUntil(100, stepIndex);
    RecordingSurface plain;
    DrawScene(plain, run.samples, run.Moment().Cart(), run.Moment().Ball());
    EXPECT_TRUE(Drawn(LessonTools{}, run) == plain.calls) << "at step " << stepIndex;
  }
}

struct ArrowShapeCase {
  Velocity velocity;
  double head;  // each stroke's length: 5 units, at most half the arrow
  double scale = kScale;
};

// A shaft from the start to 0.6 units a unit per second away (2.4 for Δv),
// and a head of two strokes back from the tip, 25 degrees either side of it.
TEST(ArrowTest, AShaftToScaleAndAHeadBackFromItsTip) {
  const ArrowShapeCase cases[] = {
      {{40, 0}, 5}, {{0, -9.6}, 2.88}, {{-40, 80}, 5}, {{3, 4}, 1.5}, {{0, -9.6}, 5, kDeltaVScale}};
  for (const ArrowShapeCase& c : cases) {
    SCOPED_TRACE("velocity (" + std::to_string(c.velocity.vx) + ", " + std::to_string(c.velocity.vy) + ")");
    RecordingSurface surface;
    DrawArrow(surface, {100, 200}, c.velocity, colours::Purple, c.scale);
    ASSERT_EQ(surface.calls.size(), 3u);
    const UserPoint tip{static_cast<float>(100 + c.scale * c.velocity.vx),
                        static_cast<float>(200 + c.scale * c.velocity.vy)};
    EXPECT_TRUE(Near(surface.calls[0].a, 100, 200));
    EXPECT_TRUE(Near(surface.calls[0].b, tip.x, tip.y));
    const double length = std::hypot(c.velocity.vx, c.velocity.vy);
    // Which side of the shaft each stroke ends on: the sign of the cross
    // product with the velocity. One on each side makes a head, not a hook.
    double side[3] = {};
    for (int stroke = 1; stroke <= 2; ++stroke) {
      const Call& head = surface.calls[stroke];
      EXPECT_EQ(head.a, tip);
      EXPECT_EQ(head.colour, colours::Purple);
      const double dx = head.b.x - head.a.x;
      const double dy = head.b.y - head.a.y;
      EXPECT_NEAR(std::hypot(dx, dy), c.head, kArrowNear) << "stroke " << stroke;
      const double cosine = -(dx * c.velocity.vx + dy * c.velocity.vy) / (std::hypot(dx, dy) * length);
      EXPECT_NEAR(cosine, std::cos(25 * std::acos(-1.0) / 180), 1e-4)
          << "stroke " << stroke << " turns back 25 degrees";
      side[stroke] = c.velocity.vx * dy - c.velocity.vy * dx;
    }
    EXPECT_TRUE(side[1] * side[2] < 0) << "the head's strokes end on the same side of the shaft (cross products "
                                       << side[1] << " and " << side[2] << ")";
  }
  RecordingSurface still;
  DrawArrow(still, {100, 200}, {0, 0}, colours::Purple);
  EXPECT_TRUE(still.calls.empty()) << "a velocity of zero has no arrow";
}

}  // namespace
}  // namespace trajectoire::testing
