#include "scene/scene_frame.h"

#include <algorithm>

#include "scene/scene_area.h"

namespace trajectoire {
namespace {

// The slowest pace's step, which a run may land as late as after the ball came down.
constexpr double kLongestStep = 1.0 / experiment::fewestStepsPerSecond;
// What the scene draws around a position: the cart's half length beside it, a ball's radius above it.
constexpr double kCartHalfLength = 40;
constexpr double kBallRadius = 10;
// The top of the throw stays below the arrows' legend.
constexpr double kHighestBallTop = 400;

double LatestLanding(const ExperimentValues& values) { return values.LandingTime() + kLongestStep; }

// The cart never goes back and the ball keeps its speed, so both are furthest at landing:
// the cart needs its half length of room beyond its centre, the ball its radius.
double ScaleAcross(double x, double room) {
  const double across = kSceneLowerRight.x - room - experiment::xStart;
  return x > experiment::xStart ? across / (x - experiment::xStart) : 1;
}

}  // namespace

double PictureScale(const ExperimentValues& values) {
  if (values.AreTheLessons()) return 1;
  const double t = LatestLanding(values);
  const double up =
      (kHighestBallTop - kBallRadius - experiment::yStart) / (values.HighestHeight() - experiment::yStart);
  return std::min({1.0, ScaleAcross(values.CartX(t), kCartHalfLength), ScaleAcross(values.BallX(t), kBallRadius), up});
}

// Where the lesson's cart stands when its ball is back at the height it left from, 716.67.
double CartXSeenFromTheCart(const ExperimentValues& values) {
  if (values.AreTheLessons()) {
    return experiment::xStart + static_cast<double>(experiment::vx) * experiment::vy / experiment::halfGravity;
  }
  return values.CartX(LatestLanding(values));
}

SceneFrame SceneFrame::FromGround(const ExperimentValues& values) { return SceneFrame(false, 0, PictureScale(values)); }

SceneFrame SceneFrame::FromCart(const ExperimentValues& values) {
  return SceneFrame(true, CartXSeenFromTheCart(values), PictureScale(values));
}

}  // namespace trajectoire
