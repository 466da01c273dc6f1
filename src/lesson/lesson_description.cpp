/*
 * Builds the lesson's pieces of a description: the phrase naming the frame, a step with its x
 * positions moved into that frame, and a velocity sentence in which each component gets a
 * direction word chosen by its sign.
 */
#include "lesson/lesson_description.h"

#include <cmath>

namespace trajectoire {
namespace {

std::string Part(double value, const char* positive, const char* negative, const char* none,
                 const NumberText& numbers) {
  const std::string size = numbers.FixedPoint(static_cast<float>(std::abs(value)), 1);
  // The zero test compares formatted text, so a value that rounds to zero at one decimal, such as
  // -0.04, reads "0.0 across" and gets no direction.
  if (size == numbers.FixedPoint(0, 1)) return size + " " + none;
  return size + " " + (value > 0 ? positive : negative);
}

}  // namespace

std::string SeenFrom(ViewFrame view) { return view == ViewFrame::Cart ? "seen from the cart" : "seen from the ground"; }

ThrowStep SeenIn(const FrameOfReference& frame, const ThrowStep& seenFromGround) {
  ThrowStep seen = seenFromGround;
  seen.xBall = static_cast<float>(frame.X(seenFromGround.xBall, seenFromGround.xCart));
  // The cart's own x goes through the same mapping, with itself as the cart position; only x
  // changes, and the heights and time are kept.
  seen.xCart = static_cast<float>(frame.X(seenFromGround.xCart, seenFromGround.xCart));
  return seen;
}

std::string DescribeVelocity(Velocity velocity, const NumberText& numbers) {
  return "The ball's velocity, in units per second: " +
         Part(velocity.vx, "to the right", "to the left", "across", numbers) + ", " +
         Part(velocity.vy, "upwards", "downwards", "up or down", numbers) + ".";
}

}  // namespace trajectoire
