#pragma once

#include <QWidget>
#include <vector>

#include "main_window/twips.h"

namespace trajectoire {

// The controls of a frame placed in twips as laid out, and scaled as a whole,
// fonts included, so that the frame looks the same at every zoom.
class ZoomedLayout {
 public:
  // Names `control` and places it at `box`; `points` is its font's size at
  // the laid-out size, or 0 where it keeps its container's font.
  template <typename Control>
  Control* Place(Control* control, const char* name, TwipsBox box, double points = 0) {
    control->setObjectName(QString::fromLatin1(name));
    placed_.push_back({control, box, points});
    return control;
  }

  // Every control's place, size and font at `zoom` times the laid-out size.
  void ScaleTo(double zoom) const;

 private:
  struct Placed {
    QWidget* control;
    TwipsBox box;
    double points;
  };

  std::vector<Placed> placed_;
};

}  // namespace trajectoire
