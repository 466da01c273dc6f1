#pragma once

#include <cstdint>

#include "raster/pixel_rows.h"

namespace trajectoire {

// A circle with a one-pixel outline at a whole-pixel centre and radius, its
// outline, its inside or both painted into the writable pixels of `rows`
// (a null colour is left out). It is the midpoint circle of the box from
// centre - radius to centre + radius, walked a quarter at a time and
// mirrored, row by row: the shape Qt's painter gives such a circle
// without smoothing, which the pictures have always had. A circle of
// radius 0 paints nothing.
void PaintThinCircle(const PixelRows& rows, Pixel centre, int radius, const std::uint32_t* outline,
                     const std::uint32_t* inside);

}  // namespace trajectoire
