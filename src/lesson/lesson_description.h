#pragma once

#include <string>

#include "animation/number_text.h"
#include "animation/throw_motion.h"
#include "lesson/frame_of_reference.h"
#include "lesson/velocity.h"

namespace trajectoire {

// The pieces a description of the picture gains from the lesson's tools,
// in the style of the plain one: the frame it is seen from ("seen from the
// cart"), the ball's position as seen from there, and its velocity.
std::string SeenFrom(ViewFrame view);
ThrowStep SeenIn(const FrameOfReference& frame, const ThrowStep& seenFromGround);
// A sentence of its own: "The ball's velocity, in units per second: 40.0 to the right, 3.2 upwards."
std::string DescribeVelocity(Velocity velocity, const NumberText& numbers);

}  // namespace trajectoire
