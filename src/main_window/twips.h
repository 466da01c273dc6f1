#pragma once

#include <cmath>

namespace trajectoire {

// The layout is stated in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

inline int PixelsFromTwips(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline float TwipsFromPixels(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// A control's place and size in twips, relative to its container.
struct TwipsBox {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

}  // namespace trajectoire
