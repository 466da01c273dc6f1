#pragma once

#include <variant>

#include "animation/throw_motion.h"

namespace trajectoire {

// What the picture shows, for those who listen rather than look: told at
// each sample and at landing, not at every step, so that a listener can
// follow the throw without being flooded. These are the facts alone; the
// window words them in its user's language. Positions are in user units.
struct SampleDescription {
  int second;
  float x;
  float height;
  bool rising;  // false once the ball is past the top
};

struct LandingDescription {
  float time;  // the flight time, in simulated seconds
  float x;
  int marks;  // positions marked on the trail, one a second
};

using PictureDescription = std::variant<SampleDescription, LandingDescription>;

SampleDescription DescribeSample(int second, const ThrowStep& step);
LandingDescription DescribeLanding(const ThrowStep& step, int samples);

}  // namespace trajectoire
