#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <ostream>

// Readable failure messages for the regions and sizes the tests compare.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRegion& region, std::ostream* out) {
  *out << "{";
  for (const QRect& rect : region) {
    *out << " " << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
  }
  *out << " }";
}
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }
QT_END_NAMESPACE
