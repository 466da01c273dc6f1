/*
 * Sizes a window to the whole screen and puts its frame centred across and a third of the way
 * down.
 */
#include "open_form.h"

namespace trajectoire {

void OpenForm::opf(TwipsBox& Fr, TwipsBox& Fo, const TwipsBox& Screen) const {
  Fo.Height = Screen.Height;
  Fo.Width = Screen.Width;
  // For example Height 10800 with a 7200 frame: Top = 3600 / 3 = 1200.
  Fr.Top = static_cast<float>((static_cast<double>(Fo.Height) - Fr.Height) / 3);
  Fr.Left = static_cast<float>((static_cast<double>(Fo.Width) - Fr.Width) / 2);
}

}  // namespace trajectoire
