#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "experiment/throw_motion.h"

namespace trajectoire {

// What the picture shows, for those who listen rather than look: told at
// each sample and at landing, not at every step, so that a listener can
// follow the throw without being flooded; and when a run is held, at every
// step taken. These are the facts alone; the window words them in its
// user's language. Positions are in user units, seen from the frame told.

// The frame of reference the positions are seen from: named once any of a
// lesson's tools is on, unnamed for the plain picture seen from the ground.
enum class FrameShown { Unnamed, Ground, Cart };

// The ball's velocity in that frame, in user units per simulated second.
struct VelocityFact {
  float horizontal;
  float vertical;  // upwards
};

// What a lesson's tools add to any description: the frame, and the ball's
// velocity while arrows show it.
struct ToolFacts {
  FrameShown frame = FrameShown::Unnamed;
  std::optional<VelocityFact> velocity;
};

struct StartDescription {
  ToolFacts tools;
};

struct SampleDescription {
  int second;
  float x;
  float height;
  bool rising;  // false once the ball is past the top
  ToolFacts tools = {};
  // Where the ball is with respect to the cart, told once the class has
  // changed the experiment, as at landing: 0 above the cart.
  std::optional<int> unitsAheadOfCart = std::nullopt;
};

struct LandingDescription {
  float time;  // the flight time, in simulated seconds
  float x;
  int marks;  // positions marked on the trail, one a second
  ToolFacts tools = {};
  // Where the ball came down with respect to the cart, told once the class
  // has changed the experiment: 0 on the cart, otherwise how many whole
  // units ahead of the cart's front (positive) or behind its back (negative).
  std::optional<int> unitsAheadOfCart = std::nullopt;
};

// A run held at a step, its time told as finely as the run's steps tell times apart.
struct PauseDescription {
  float time;
  int decimals;
  float x;
  float height;
  bool rising;
  ToolFacts tools = {};
  std::optional<int> unitsAheadOfCart = std::nullopt;  // as in a sample's
};

using PictureDescription = std::variant<StartDescription, SampleDescription, LandingDescription, PauseDescription>;

SampleDescription DescribeSample(int second, const ThrowStep& step, const ExperimentValues& values = {});
LandingDescription DescribeLanding(const ThrowStep& step, int samples, const ExperimentValues& values = {});
PauseDescription DescribePause(const ThrowStep& step, std::int16_t stepsPerSecond, const ExperimentValues& values = {});

// How far the ball at `ballX` is past the nearer end of the cart centred at
// `cartX`, in whole units: 0 when it is over the cart.
int UnitsAheadOfCart(double ballX, double cartX);

}  // namespace trajectoire
