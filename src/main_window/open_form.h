#pragma once

#include "twips.h"

namespace trajectoire {

// Fits a window to the screen and places its frame.
class OpenForm {
 public:
  // Gives the window Fo the size of Screen, then centres the frame Fr across
  // it and puts it a third of the free height down. On a screen smaller than
  // the frame the offsets are negative and are kept as they are.
  void opf(TwipsBox& Fr, TwipsBox& Fo, const TwipsBox& Screen) const;
};

}  // namespace trajectoire
