/*
 * Computes where the window and its frame go on a screen, all in twips.
 */
#include "main_window/frame_placement.h"

namespace trajectoire {

FramePlacement PlaceFrameOnScreen(const TwipsBox& window, const TwipsBox& frame, const TwipsBox& screen) {
  FramePlacement placement{window, frame};
  placement.window.Height = screen.Height;
  placement.window.Width = screen.Width;
  // Worked out in double, handed over in single precision.
  placement.frame.Top = static_cast<float>((static_cast<double>(placement.window.Height) - frame.Height) / 3);
  placement.frame.Left = static_cast<float>((static_cast<double>(placement.window.Width) - frame.Width) / 2);
  return placement;
}

}  // namespace trajectoire
