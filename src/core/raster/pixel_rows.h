#pragma once

#include <cstddef>
#include <cstdint>

#include "drawing_surface/colour.h"

namespace trajectoire {

// A pixel's column and row from the top left corner of the image.
struct Pixel {
  int x;
  int y;

  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A position in pixels from the top left corner of the image: pixel (i, j)
// covers [i, i + 1) x [j, j + 1), so its centre is at (i + 0.5, j + 0.5).
struct DevicePoint {
  double x;
  double y;

  friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

// The pixels that may be written: columns [left, right), rows [top, bottom).
struct PixelBounds {
  int left;
  int top;
  int right;
  int bottom;

  bool Contains(int x, int y) const { return x >= left && y >= top && x < right && y < bottom; }
};

// 32-bit pixels, row after row, written to directly.
struct PixelRows {
  std::uint32_t* first;   // the top left pixel
  std::ptrdiff_t stride;  // pixels from the start of one row to the start of the next
  int width;
  int height;
  // Pixels outside are left as they are, as if off the rows: a part of a
  // picture can be painted again alone, each figure exactly as it was.
  // It lies within the rows.
  PixelBounds writable{0, 0, width, height};

  std::uint32_t* Row(int y) const { return first + y * stride; }
};

// A colour as the rows hold it, 0xFFRRGGBB: opaque, in the order of the
// 32-bit pixels that toolkits and screens take without converting.
constexpr std::uint32_t PixelValue(Colour colour) {
  return 0xFF000000u | static_cast<std::uint32_t>(RedOf(colour)) << 16 |
         static_cast<std::uint32_t>(GreenOf(colour)) << 8 | static_cast<std::uint32_t>(BlueOf(colour));
}

constexpr Colour ColourOfPixel(std::uint32_t value) {
  return RGB(static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF), static_cast<int>(value & 0xFF));
}

}  // namespace trajectoire
