#pragma once

namespace trajectoire {

// The layout is stated in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel, halves away from zero.
constexpr int PixelsFromTwips(double twips) {
  const double pixels = twips / kTwipsPerPixel;
  return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}
constexpr float TwipsFromPixels(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// A control's place and size in twips, relative to its container.
struct TwipsBox {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
};

}  // namespace trajectoire
