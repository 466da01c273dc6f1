#pragma once

namespace trajectoire {

// The frame of reference the throw is seen in: the ground's, where the ball
// draws a parabola, or the cart's, where it only goes up and down.
enum class ViewFrame { Ground, Cart };

// The lesson tools a teacher has switched on. All off, the picture is the
// plain throw seen from the ground.
struct LessonTools {
  ViewFrame view = ViewFrame::Ground;
  bool vectors = false;     // the velocity as an arrow on each ball and mark
  bool components = false;  // its horizontal and vertical parts as arrows of their own
  bool deltaV = false;      // the change of velocity from one second to the next

  bool AllOff() const { return *this == LessonTools{}; }
  friend bool operator==(const LessonTools&, const LessonTools&) = default;
};

}  // namespace trajectoire
