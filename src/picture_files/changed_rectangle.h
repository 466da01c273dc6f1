#pragma once

#include "drawing_surface/picture.h"
#include "drawing_surface/pixel_rect.h"

namespace trajectoire {

// The smallest rectangle that holds every pixel where `after` differs from
// `before`, two pictures of the same size; empty when they are the same.
// Rows are compared whole, so the unchanged ones cost one memory compare.
PixelRect ChangedRectangle(const Picture& before, const Picture& after);
// The same, for pictures known to be the same outside `within`: only the
// part of each row inside it is compared.
PixelRect ChangedRectangle(const Picture& before, const Picture& after, PixelRect within);

}  // namespace trajectoire
