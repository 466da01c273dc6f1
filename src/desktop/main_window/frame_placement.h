#pragma once

#include "main_window/twips.h"

namespace trajectoire {

// Where the window and its frame go on a screen, in twips.
struct FramePlacement {
  TwipsBox window;
  TwipsBox frame;
};

// The window takes the screen's size; the frame keeps its own, centred across
// the window and a third of the free height down. On a screen smaller than
// the frame the offsets are negative and are kept as they are.
FramePlacement PlaceFrameOnScreen(const TwipsBox& window, const TwipsBox& frame, const TwipsBox& screen);

}  // namespace trajectoire
