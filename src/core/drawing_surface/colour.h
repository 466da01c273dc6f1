#pragma once

#include <cstdint>

namespace trajectoire {

// A 24-bit colour packed as red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue) {
  return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 | static_cast<Colour>(blue) << 16;
}

constexpr int RedOf(Colour colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GreenOf(Colour colour) { return static_cast<int>(colour >> 8 & 0xFF); }
constexpr int BlueOf(Colour colour) { return static_cast<int>(colour >> 16 & 0xFF); }

// The only colours the pictures are made of.
namespace colours {
inline constexpr Colour Black = RGB(0, 0, 0);
inline constexpr Colour Red = RGB(255, 0, 0);
inline constexpr Colour Yellow = RGB(255, 255, 0);
inline constexpr Colour Blue = RGB(0, 0, 255);
inline constexpr Colour LightGrey = RGB(200, 200, 200);
inline constexpr Colour White = 0x00FFFFFF;

// The lesson's arrows: hues of the Okabe-Ito palette, which colour-blind
// viewers tell apart, dark enough to stand out from white on a washed-out
// projector, and none of them the scene's red or blue.
inline constexpr Colour DarkOrange = RGB(213, 94, 0);
inline constexpr Colour BluishGreen = RGB(0, 158, 115);
inline constexpr Colour Purple = RGB(170, 68, 153);
}  // namespace colours

}  // namespace trajectoire
