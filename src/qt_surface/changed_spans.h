#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

namespace trajectoire {

// Rows are compared in bands of this many, and a band that changed is sent
// whole across the columns that changed in it: a region of a few rectangles
// is cheap to merge and to send, where one per changed run of pixels is not.
inline constexpr int kBandRows = 16;

// Brings `copy` up to date with `image`, both of 32-bit pixels, where they
// differ, and returns where that was: in each band of rows, the columns from
// the first to the last that changed. Only the given areas are compared; the
// image must be as the copy everywhere else. A copy of another size or
// format is replaced whole.
QRegion CopyChangedSpans(const QImage& image, QImage& copy, const std::vector<QRect>& areas);

}  // namespace trajectoire
