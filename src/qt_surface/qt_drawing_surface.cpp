#include "qt_surface/qt_drawing_surface.h"

#include <QColor>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace trajectoire {
namespace {

QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

QRgb ToQRgb(Colour colour) { return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

Colour FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QRect BoxBetween(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

Pixel ToDot(QPoint point) { return Pixel{point.x(), point.y()}; }

PixelRows RowsOf(QImage& image) {
  return PixelRows{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(),
                   image.height()};
}

}  // namespace

QtDrawingSurface::QtDrawingSurface(int widthPixels, int heightPixels)
    : image_(widthPixels, heightPixels, QImage::Format_RGB32), dots_(RowsOf(image_)) {
  image_.fill(ToQColor(colours::White));
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

QtDrawingSurface::~QtDrawingSurface() { painter_.end(); }

void QtDrawingSurface::Scale(UserPoint upperLeft, UserPoint lowerRight) {
  originX_ = upperLeft.x;
  originY_ = upperLeft.y;
  pixelsPerUnitX_ = image_.width() / (static_cast<double>(lowerRight.x) - upperLeft.x);
  pixelsPerUnitY_ = image_.height() / (static_cast<double>(lowerRight.y) - upperLeft.y);
}

// A point lies in the pixel that contains it; the far edges of the area
// belong to the last column and row, so both corners named by Scale are on
// the picture.
int QtDrawingSurface::ToPixelIndex(double device, int extent) const {
  if (device == extent) return extent - 1;
  return static_cast<int>(std::floor(device));
}

QPoint QtDrawingSurface::ToPixel(UserPoint point) const {
  return QPoint(ToPixelIndex((point.x - originX_) * pixelsPerUnitX_, image_.width()),
                ToPixelIndex((point.y - originY_) * pixelsPerUnitY_, image_.height()));
}

void QtDrawingSurface::Cls() { painter_.fillRect(image_.rect(), BrushFor(colours::White)); }

void QtDrawingSurface::Circle(UserPoint centre, float radius, Colour outline) {
  const QPoint pixel = ToPixel(centre);
  // Whole pixels keep the circle on the painter's integer midpoint path.
  const int pixelRadius = static_cast<int>(std::lround(radius * std::abs(pixelsPerUnitX_)));
  UseFill();
  if (GetDrawStyle() == DrawStyle::Dot) {
    painter_.setPen(Qt::NoPen);
    if (GetFillStyle() == FillStyle::Solid) painter_.drawEllipse(pixel, pixelRadius, pixelRadius);
    dots_.Circle(ToDot(pixel), pixelRadius, ToQRgb(outline));
    return;
  }
  painter_.setPen(PenFor(outline));
  painter_.drawEllipse(pixel, pixelRadius, pixelRadius);
}

void QtDrawingSurface::Line(UserPoint from, UserPoint to, Colour colour, LineShape shape) {
  const QPoint a = ToPixel(from);
  const QPoint b = ToPixel(to);
  switch (shape) {
    case LineShape::Segment:
      if (GetDrawStyle() == DrawStyle::Dot) {
        dots_.Segment(ToDot(a), ToDot(b), ToQRgb(colour));
      } else {
        painter_.setPen(PenFor(colour));
        painter_.drawLine(a, b);
      }
      break;
    case LineShape::Box: {
      const QRect box = BoxBetween(a, b);
      if (GetFillStyle() == FillStyle::Solid) painter_.fillRect(box, BrushFor(GetFillColor()));
      if (GetDrawStyle() == DrawStyle::Dot) {
        dots_.Box(ToDot(box.topLeft()), ToDot(box.bottomRight()), ToQRgb(colour));
      } else {
        painter_.setPen(PenFor(colour));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box.adjusted(0, 0, -1, -1));
      }
      break;
    }
    case LineShape::FilledBox:
      painter_.fillRect(BoxBetween(a, b), BrushFor(colour));
      break;
  }
}

void QtDrawingSurface::UseFill() {
  if (GetFillStyle() == FillStyle::Solid) {
    painter_.setBrush(BrushFor(GetFillColor()));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
}

const QPen& QtDrawingSurface::PenFor(Colour colour) {
  auto [entry, made] = pens_.try_emplace(colour);
  if (made) {
    entry->second.setColor(ToQColor(colour));
    entry->second.setWidth(0);  // cosmetic: one pixel, whatever the scale
  }
  return entry->second;
}

const QBrush& QtDrawingSurface::BrushFor(Colour colour) {
  auto [entry, made] = brushes_.try_emplace(colour, ToQColor(colour));
  return entry->second;
}

Picture QtDrawingSurface::Image() const {
  Picture picture{image_.width(), image_.height(), {}};
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(FromQRgb(row[x]));
  }
  return picture;
}

}  // namespace trajectoire
