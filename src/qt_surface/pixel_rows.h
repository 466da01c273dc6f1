#pragma once

#include <cstddef>
#include <cstdint>

namespace trajectoire {

// 32-bit pixels, row after row, written to directly.
struct PixelRows {
  std::uint32_t* first;   // the top left pixel
  std::ptrdiff_t stride;  // pixels from the start of one row to the start of the next
  int width;
  int height;

  std::uint32_t* Row(int y) const { return first + y * stride; }
};

}  // namespace trajectoire
