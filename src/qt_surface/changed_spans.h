#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

namespace trajectoire {

// Rows are compared this many at a time, and where some changed they are
// sent whole across the columns that changed in them: a region of a few
// rectangles is cheap to merge and to send, where one for each changed run
// of pixels is not.
inline constexpr int kBandRows = 16;

// Brings `copy` up to date with `image`, both of 32-bit pixels, where they
// differ, and returns where that was: in each area, for each band of rows
// from its top, the columns from the first to the last that changed. Only
// the areas are compared; the image must be as the copy everywhere else. A
// copy of another size or format is replaced whole.
QRegion CopyChangedSpans(const QImage& image, QImage& copy, const std::vector<QRect>& areas);

}  // namespace trajectoire
