#pragma once

#include <vector>

#include "drawing_surface/picture.h"
#include "drawing_surface/pixel_rect.h"

namespace trajectoire {

// A pixel of a picture and the colour it now has.
struct ChangedPixel {
  int x;
  int y;
  Colour colour;
};

// Where one picture differs from another of the same size: the pixels, row
// by row, and the smallest rectangle that holds them, empty when there are none.
struct PictureChanges {
  PixelRect rect;
  std::vector<ChangedPixel> pixels;
};

// Where `after` differs from `before`, for pictures known to be the same
// outside `within`, where alone they are compared. One pass: a row that is
// the same is one memory compare, and in one that is not, blocks of pixels
// are compared at once where the pictures agree, which is most of them.
PictureChanges ChangesWithin(const Picture& before, const Picture& after, PixelRect within);

}  // namespace trajectoire
