#include "qt_surface/qt_drawing_surface.h"

#include <QColor>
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

Figure::Kind KindOf(LineShape shape) {
  switch (shape) {
    case LineShape::Box:
      return Figure::Kind::Box;
    case LineShape::FilledBox:
      return Figure::Kind::FilledBox;
    case LineShape::Segment:
      break;
  }
  return Figure::Kind::Segment;
}

Pixel ToDot(QPoint point) { return Pixel{point.x(), point.y()}; }

PixelRows RowsOf(QImage& image) {
  return PixelRows{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(),
                   image.height()};
}

// The pixel that holds a position, for a figure far off the image one just
// beyond it, so that no position overflows an int.
int PixelAround(double device, int extent) {
  if (!(device >= -2)) return -2;
  return static_cast<int>(std::floor(std::min(device, extent + 2.0)));
}

}  // namespace

// Until Scale names them, user units are the pixels of the unscaled image.
QtDrawingSurface::QtDrawingSurface(int widthPixels, int heightPixels)
    : unscaledSize_(widthPixels, heightPixels),
      image_(widthPixels, heightPixels, QImage::Format_RGB32),
      dots_(RowsOf(image_)),
      upperLeft_{0, 0},
      lowerRight_{static_cast<float>(widthPixels), static_cast<float>(heightPixels)} {
  image_.fill(ToQColor(colours::White));
  StartDrawing();
  MapUserCoordinates();
}

QtDrawingSurface::~QtDrawingSurface() { painter_.end(); }

void QtDrawingSurface::StartDrawing() {
  rows_ = RowsOf(image_);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  dots_ = DotPlotter(rows_);
  const long penWidth = std::lround(pixelScale_);
  if (penWidth > 1) {
    widePen_.emplace(rows_, static_cast<int>(penWidth));
  } else {
    widePen_.reset();
  }
}

bool QtDrawingSurface::SetPixelScale(double scale) {
  if (!(scale > 0 && scale <= kMaxPixelScale)) return false;
  if (scale == pixelScale_) return true;
  const QSize size(std::max(1L, std::lround(unscaledSize_.width() * scale)),
                   std::max(1L, std::lround(unscaledSize_.height() * scale)));
  // Nearest pixels only, so the picture keeps its colours.
  QImage scaled = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (scaled.isNull()) return false;
  painter_.end();
  image_ = scaled.convertToFormat(QImage::Format_RGB32);
  pixelScale_ = scale;
  StartDrawing();
  MapUserCoordinates();
  changes_.ChangedEverywhere(image_.rect());
  return true;
}

void QtDrawingSurface::Scale(UserPoint upperLeft, UserPoint lowerRight) {
  upperLeft_ = upperLeft;
  lowerRight_ = lowerRight;
  MapUserCoordinates();
  changes_.Forget();
}

// The named corners are the image's corners, whatever its size.
void QtDrawingSurface::MapUserCoordinates() {
  originX_ = upperLeft_.x;
  originY_ = upperLeft_.y;
  pixelsPerUnitX_ = image_.width() / (static_cast<double>(lowerRight_.x) - upperLeft_.x);
  pixelsPerUnitY_ = image_.height() / (static_cast<double>(lowerRight_.y) - upperLeft_.y);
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

DevicePoint QtDrawingSurface::ToDevice(UserPoint point) const {
  return DevicePoint{(point.x - originX_) * pixelsPerUnitX_, (point.y - originY_) * pixelsPerUnitY_};
}

std::vector<QRect> QtDrawingSurface::TakeChangedAreas() { return changes_.TakeChangedAreas(); }

void QtDrawingSurface::Drew(Figure::Kind kind, UserPoint a, UserPoint b, float radius, Colour colour,
                            const QRect& pixels) {
  changes_.Drew(
      Figure{kind, a, b, radius, colour, GetFillColor(), GetFillStyle(), GetDrawStyle(), pixels & image_.rect()});
}

// The pixels that hold the box from `a` to `b` widened by `margin`.
QRect QtDrawingSurface::PixelsAround(DevicePoint a, DevicePoint b, double margin) const {
  const QPoint topLeft(PixelAround(std::min(a.x, b.x) - margin, image_.width()),
                       PixelAround(std::min(a.y, b.y) - margin, image_.height()));
  const QPoint bottomRight(PixelAround(std::max(a.x, b.x) + margin, image_.width()),
                           PixelAround(std::max(a.y, b.y) + margin, image_.height()));
  return QRect(topLeft, bottomRight);
}

// Everything that is not white was drawn since the last Cls, so that is all
// there is to paint.
void QtDrawingSurface::Cls() {
  const std::uint32_t white = ToQRgb(colours::White);
  for (const QRect& area : changes_.Cleared()) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      std::fill(rows_.Row(y) + area.left(), rows_.Row(y) + area.right() + 1, white);
    }
  }
}

void QtDrawingSurface::Circle(UserPoint centre, float radius, Colour outline) {
  if (widePen_) {
    WideCircle(centre, radius, outline);
    return;
  }
  const QPoint pixel = ToPixel(centre);
  // Whole pixels keep the circle on the painter's integer midpoint path.
  const int pixelRadius = static_cast<int>(std::lround(radius * std::abs(pixelsPerUnitX_)));
  const int reach = std::abs(pixelRadius);
  Drew(Figure::Kind::Circle, centre, centre, radius, outline,
       QRect(pixel.x() - reach, pixel.y() - reach, 2 * reach + 1, 2 * reach + 1));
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
  if (widePen_) {
    WideLine(from, to, colour, shape);
    return;
  }
  const QPoint a = ToPixel(from);
  const QPoint b = ToPixel(to);
  Drew(KindOf(shape), from, to, 0, colour, BoxBetween(a, b));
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

void QtDrawingSurface::WideCircle(UserPoint centre, float radius, Colour outline) {
  const DevicePoint at = ToDevice(centre);
  const double pixels = radius * std::abs(pixelsPerUnitX_);
  Drew(Figure::Kind::Circle, centre, centre, radius, outline, PixelsAround(at, at, pixels + widePen_->width() / 2.0));
  if (GetFillStyle() == FillStyle::Solid) widePen_->Disc(at, pixels, ToQRgb(GetFillColor()));
  widePen_->Circle(at, pixels, ToQRgb(outline), GetDrawStyle());
}

void QtDrawingSurface::WideLine(UserPoint from, UserPoint to, Colour colour, LineShape shape) {
  const DevicePoint a = ToDevice(from);
  const DevicePoint b = ToDevice(to);
  Drew(KindOf(shape), from, to, 0, colour, PixelsAround(a, b, widePen_->width() / 2.0));
  switch (shape) {
    case LineShape::Segment:
      widePen_->Segment(a, b, ToQRgb(colour), GetDrawStyle());
      break;
    case LineShape::Box:
      if (GetFillStyle() == FillStyle::Solid) widePen_->FilledBox(a, b, ToQRgb(GetFillColor()));
      widePen_->Box(a, b, ToQRgb(colour), GetDrawStyle());
      break;
    case LineShape::FilledBox:
      widePen_->FilledBox(a, b, ToQRgb(colour));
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

// Row by row into storage made once: the export takes a picture 24 times a
// second of playback, and appending pixel by pixel cost it a third of its time.
Picture QtDrawingSurface::Image() const {
  Picture picture{image_.width(), image_.height(), {}};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  Colour* out = picture.pixels.data();
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    out = std::transform(row, row + picture.width, out, FromQRgb);
  }
  return picture;
}

}  // namespace trajectoire
