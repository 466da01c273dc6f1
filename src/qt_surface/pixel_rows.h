#pragma once

#include <cstddef>
#include <cstdint>

namespace trajectoire {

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

}  // namespace trajectoire
