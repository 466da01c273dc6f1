#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "experiment/clock_text.h"
#include "experiment/experiment_values.h"
#include "experiment/run_length.h"
#include "experiment/throw_motion.h"
#include "lesson/lesson_scene.h"
#include "run/throw_demo.h"
#include "scene/scene_area.h"
#include "support/fake_run_controls.h"
#include "support/recording_surface.h"

namespace trajectoire::testing {
namespace {

struct Experiment {
  const char* name;
  ExperimentValues values;
};

// The lesson's throw and the changes a class asks about.
const std::vector<Experiment> kExperiments = {
    {"the lesson's", {40, 80, 9.6, 0}},
    {"a slow cart", {10, 80, 9.6, 0}},
    {"a fast cart", {100, 80, 9.6, 0}},
    {"weak gravity", {40, 80, 1, 0}},
    {"strong gravity", {40, 80, 30, 0}},
    {"a braking cart", {40, 80, 9.6, -5}},
    {"a cart braking hard", {100, 100, 1, -10}},
    {"an accelerating cart", {40, 80, 9.6, 3}},
    {"a cart starting from rest", {0, 80, 9.6, 10}},
    {"a cart standing still", {0, 80, 9.6, 0}},
    {"a ball dropped", {40, 0, 9.6, 0}},
    {"a fast throw under strong gravity", {100, 100, 30, 10}},
};

// The closed forms, worked out here: the cart's x with its acceleration until
// a braking cart stops, the ball's x with the cart's speed at the throw.
double CartX(const ExperimentValues& v, double t) {
  double moving = t;
  if (v.cartAcceleration < 0) moving = std::min(t, v.cartSpeed / -v.cartAcceleration);
  return 50 + v.cartSpeed * moving + v.cartAcceleration * moving * moving / 2;
}
double BallX(const ExperimentValues& v, double t) { return 50 + v.cartSpeed * t; }
double BallY(const ExperimentValues& v, double t) { return 55 + v.throwSpeed * t - v.gravity * t * t / 2; }
// When the ball comes down through 54 units, 4 above the cart's centre: the first step below lands.
double ComingDown(const ExperimentValues& v) {
  return (v.throwSpeed + std::sqrt(v.throwSpeed * v.throwSpeed + 2 * v.gravity)) / v.gravity;
}
// Single precision's gap between numbers near `value`.
double Ulp(double value) { return std::nextafter(static_cast<float>(std::abs(value)), 1e30f) - std::abs(value); }

TEST(ExperimentTest, EveryStepFollowsTheClosedFormsToTheLanding) {
  for (const Experiment& e : kExperiments) {
    for (const std::int16_t perSecond : {10, 100, 1000}) {
      SCOPED_TRACE(std::string(e.name) + " at " + std::to_string(perSecond) + " steps a second");
      ThrowMotion motion(perSecond, e.values);
      const double dt = static_cast<float>(1.0 / perSecond);
      const double landing = ComingDown(e.values);
      int samples = 0;
      ThrowStep step{};
      double before = 0;
      for (int k = 0;; ++k) {
        step = motion.Current();
        // The steps' times add up in single precision: each sum rounds by at most half a gap.
        ASSERT_NEAR(step.t, k * dt, k * Ulp(landing + 1) / 2 + 1e-9) << "step " << k;
        const double t = step.t;
        ASSERT_NEAR(step.xBall, BallX(e.values, t), Ulp(BallX(e.values, t))) << "step " << k;
        ASSERT_NEAR(step.xCart, CartX(e.values, t), Ulp(CartX(e.values, t)) + 1e-9) << "step " << k;
        ASSERT_NEAR(step.yBall, BallY(e.values, t), Ulp(std::max(500.0, std::abs(BallY(e.values, t)))) + 1e-4)
            << "step " << k;
        ASSERT_GE(step.xCart, before) << "a braking cart rolled back at step " << k;
        before = step.xCart;
        ASSERT_EQ(step.isSample, k % perSecond == 0);
        samples += step.isSample;
        if (ThrowMotion::Landed(step)) break;
        ASSERT_LT(k, 1000 * 1000) << "the ball never landed";
        motion.Advance();
      }
      // The landing step is the first at or past the ball's coming down, even when one step drops it far.
      EXPECT_GE(step.t, landing - 1e-4);
      EXPECT_LT(step.t - dt, landing + 1e-4);
      // Samples follow the step count, not the drifting time.
      EXPECT_EQ(samples, motion.StepCount() / perSecond + 1);
      EXPECT_EQ(StepsOfRun(perSecond, e.values), motion.StepCount() + 1);
    }
  }
}

TEST(ExperimentTest, ABrakingCartStopsAndStaysStopped) {
  ThrowMotion motion(100, {40, 80, 9.6, -5});
  for (int k = 0; k < 1200; ++k) motion.Advance();  // 12 s, past the stop at 8 s
  EXPECT_NEAR(motion.Current().xCart, 50 + 40 * 8 - 5 * 64 / 2.0, 1e-3);
  const ExperimentValues still{0, 80, 9.6, -10};
  ThrowMotion standing(100, still);
  for (int k = 0; k < 500; ++k) standing.Advance();
  EXPECT_EQ(standing.Current().xCart, 50);
}

// What a run tells: a sample a second, the landing time, and where the ball
// came down with respect to the cart, worked out from the closed forms.
TEST(ExperimentTest, ARunTellsItsSamplesLandingAndWhereTheBallCameDown) {
  for (const Experiment& e : kExperiments) {
    SCOPED_TRACE(e.name);
    FakeControls controls;
    RecordingSurface surface;
    SampleLists samples;
    ThrowDemo demo(controls, surface, samples);
    demo.SetExperiment(e.values);
    demo.Run();
    const auto* landing = std::get_if<LandingDescription>(&controls.descriptions.back());
    ASSERT_NE(landing, nullptr);
    const double t = landing->time;
    EXPECT_NEAR(t, ComingDown(e.values), 0.01 + 1e-4);
    EXPECT_EQ(controls.clock.back(), FlightTimeOnClock(landing->time, samples.numbers));
    EXPECT_EQ(landing->marks, samples.lstX.ListCount());
    EXPECT_EQ(landing->marks, StepsOfRun(100, e.values) / 100 + (StepsOfRun(100, e.values) % 100 != 0));
    // Each sample a little after its whole second, as the steps' times drift, its numbers
    // the closed forms' then to the 7 digits their texts keep.
    for (int second = 0; second < samples.lstX.ListCount(); ++second) {
      const double at = samples.T(second);
      EXPECT_NEAR(at, second, second * 100 * Ulp(second + 1) / 2 + 1e-9);
      EXPECT_NEAR(samples.X(second), BallX(e.values, at), 1e-6 * BallX(e.values, at) + 1e-4);
      EXPECT_NEAR(samples.CartX(second), CartX(e.values, at), 1e-6 * CartX(e.values, at) + 1e-4);
      EXPECT_NEAR(samples.Y(second), BallY(e.values, at), 1e-6 * std::abs(BallY(e.values, at)) + 1e-4);
    }
    if (e.values.AreTheLessons()) {
      EXPECT_FALSE(landing->unitsAheadOfCart) << "the lesson's description stays as it was";
      continue;
    }
    ASSERT_TRUE(landing->unitsAheadOfCart);
    const double apart = BallX(e.values, t) - CartX(e.values, t);
    const double past = std::abs(apart) - 40;
    if (past <= 0.5) {
      EXPECT_EQ(*landing->unitsAheadOfCart, 0) << "on the cart";
    } else {
      EXPECT_NEAR(*landing->unitsAheadOfCart, std::copysign(past, apart), 0.51);
    }
  }
}

TEST(ExperimentTest, WhereTheBallComesDownForTheClassesQuestions) {
  struct Case {
    const char* question;
    ExperimentValues values;
    int unitsAhead;
  };
  // Landing at 16.68 s: a braking cart stops at 8 s at 210, the ball comes down at 717, 467 past its front;
  // an accelerating cart gains 1.5 t² = 417 units, 377 past its back.
  for (const Case& c : {Case{"twice as fast", {80, 80, 9.6, 0}, 0}, Case{"braking", {40, 80, 9.6, -5}, 467},
                        Case{"speeding up", {40, 80, 9.6, 3}, -377}}) {
    SCOPED_TRACE(c.question);
    const ThrowStep step = MotionAtLanding(100, c.values).Current();
    EXPECT_EQ(UnitsAheadOfCart(step.xBall, step.xCart), c.unitsAhead);
    // The landed picture measures the gap and writes its length; over the cart, nothing.
    RecordingSurface surface;
    SceneRenderer plain;
    const SampleLists none;
    plain.Draw(surface, SceneMoment{none, step, 100, c.values});
    std::vector<std::string> texts;
    for (const RecordingSurface::Call& call : surface.calls) {
      if (call.kind == RecordingSurface::Kind::Print) texts.push_back(call.text);
    }
    const bool measured = std::find(texts.begin(), texts.end(), std::to_string(std::abs(c.unitsAhead))) != texts.end();
    EXPECT_EQ(measured, c.unitsAhead != 0);
  }
}

bool Inside(UserPoint p, float reach) {
  return p.x - reach >= kSceneUpperLeft.x && p.x + reach <= kSceneLowerRight.x && p.y - reach >= kSceneLowerRight.y &&
         p.y + reach <= kSceneUpperLeft.y;
}

// Every figure of every picture of the run, from the ground and from the cart, inside the picture.
TEST(ExperimentTest, ThePictureHoldsTheWholeThrow) {
  for (const Experiment& e : kExperiments) {
    for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
      SCOPED_TRACE(std::string(e.name) + (view == ViewFrame::Cart ? " from the cart" : " from the ground"));
      SampleLists samples;
      ThrowMotion motion(10, e.values);
      LessonScene scene(LessonTools{view});
      RecordingSurface surface;
      int outside = 0;
      for (;;) {
        const ThrowStep step = motion.Current();
        if (step.isSample) samples.Append(step.t, step.xBall, step.yBall, step.xCart);
        scene.Draw(surface, SceneMoment{samples, step, 10, e.values});
        for (const RecordingSurface::Call& call : surface.calls) {
          const float reach = call.kind == RecordingSurface::Kind::Circle ? call.radius : 0;
          if (call.kind == RecordingSurface::Kind::Cls) continue;
          if (!Inside(call.a, reach) || !Inside(call.b, reach)) {
            if (++outside <= 3)
              ADD_FAILURE() << "at t = " << step.t << ": a figure at (" << call.a.x << ", " << call.a.y << ")-("
                            << call.b.x << ", " << call.b.y << ") reaching " << reach;
          }
        }
        if (ThrowMotion::Landed(step)) break;
        motion.Advance();
      }
      EXPECT_EQ(outside, 0);
    }
  }
}

}  // namespace
}  // namespace trajectoire::testing
