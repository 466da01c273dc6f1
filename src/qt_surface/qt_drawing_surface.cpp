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

// The pixels that hold the box from `a` to `b` widened by `margin`.
QRect QtDrawingSurface::PixelsAround(DevicePoint a, DevicePoint b, double margin) const {
  const QPoint topLeft(PixelAround(std::min(a.x, b.x) - margin, image_.width()),
                       PixelAround(std::min(a.y, b.y) - margin, image_.height()));
  const QPoint bottomRight(PixelAround(std::max(a.x, b.x) + margin, image_.width()),
                           PixelAround(std::max(a.y, b.y) + margin, image_.height()));
  return QRect(topLeft, bottomRight);
}

// Everything that is not white was drawn since the last Cls: the pixels
// that hold each figure of the picture. With a wide pen, a figure that
// leaves most of them as they were, a dotted one or an outline without fill,
// is drawn again in white instead, which paints just what it painted: at
// 200% the insides of the trail's dotted circles were most of what a
// picture cost. At scale 1 their few pixels cost no more to fill.
void QtDrawingSurface::Cls() {
  if (const std::vector<Figure>* picture = changes_.WholePicture()) {
    for (Figure figure : *picture) {
      if (widePen_ && LeavesMostPixels(figure)) {
        figure.colour = colours::White;
        figure.fillColour = colours::White;
        Paint(figure);
      } else {
        PaintWhite(figure.pixels);
      }
    }
    changes_.Cleared();
    return;
  }
  for (const QRect& area : changes_.NotWhite()) PaintWhite(area);
  changes_.Cleared();
}

bool QtDrawingSurface::LeavesMostPixels(const Figure& figure) {
  return figure.drawStyle == DrawStyle::Dot ||
         (figure.fillStyle == FillStyle::Transparent &&
          (figure.kind == Figure::Kind::Circle || figure.kind == Figure::Kind::Box));
}

void QtDrawingSurface::PaintWhite(const QRect& area) {
  const std::uint32_t white = ToQRgb(colours::White);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::fill(rows_.Row(y) + area.left(), rows_.Row(y) + area.right() + 1, white);
  }
}

void QtDrawingSurface::Circle(UserPoint centre, float radius, Colour outline) {
  Draw(Figure{Figure::Kind::Circle, centre, centre, radius, outline, GetFillColor(), GetFillStyle(), GetDrawStyle(),
              QRect()});
}

void QtDrawingSurface::Line(UserPoint from, UserPoint to, Colour colour, LineShape shape) {
  Draw(Figure{KindOf(shape), from, to, 0, colour, GetFillColor(), GetFillStyle(), GetDrawStyle(), QRect()});
}

void QtDrawingSurface::Print(UserPoint at, const std::string& text, float height, Colour colour) {
  Draw(Figure{Figure::Kind::Text, at, at, height, colour, GetFillColor(), GetFillStyle(), GetDrawStyle(), QRect(),
              text});
}

void QtDrawingSurface::Draw(Figure figure) {
  figure.pixels = Paint(figure) & image_.rect();
  changes_.Drew(figure);
}

// Paints a figure and returns the pixels it may have covered.
QRect QtDrawingSurface::Paint(const Figure& figure) {
  if (figure.kind == Figure::Kind::Text) return PaintText(figure);
  const bool circle = figure.kind == Figure::Kind::Circle;
  if (widePen_) return circle ? WideCircle(figure) : WideLine(figure);
  return circle ? ThinCircle(figure) : ThinLine(figure);
}

QRect QtDrawingSurface::ThinCircle(const Figure& circle) {
  const QPoint pixel = ToPixel(circle.a);
  // Whole pixels keep the circle on the painter's integer midpoint path.
  const int pixelRadius = static_cast<int>(std::lround(circle.radius * std::abs(pixelsPerUnitX_)));
  UseFill(circle);
  if (circle.drawStyle == DrawStyle::Dot) {
    painter_.setPen(Qt::NoPen);
    if (circle.fillStyle == FillStyle::Solid) painter_.drawEllipse(pixel, pixelRadius, pixelRadius);
    dots_.Circle(ToDot(pixel), pixelRadius, ToQRgb(circle.colour));
  } else {
    painter_.setPen(PenFor(circle.colour));
    painter_.drawEllipse(pixel, pixelRadius, pixelRadius);
  }
  const int reach = std::abs(pixelRadius);
  return QRect(pixel.x() - reach, pixel.y() - reach, 2 * reach + 1, 2 * reach + 1);
}

QRect QtDrawingSurface::ThinLine(const Figure& line) {
  const QPoint a = ToPixel(line.a);
  const QPoint b = ToPixel(line.b);
  const QRect box = BoxBetween(a, b);
  switch (line.kind) {
    case Figure::Kind::Segment:
      if (line.drawStyle == DrawStyle::Dot) {
        dots_.Segment(ToDot(a), ToDot(b), ToQRgb(line.colour));
      } else {
        dots_.SolidSegment(ToDot(a), ToDot(b), ToQRgb(line.colour));
      }
      break;
    case Figure::Kind::Box:
      if (line.fillStyle == FillStyle::Solid) painter_.fillRect(box, BrushFor(line.fillColour));
      if (line.drawStyle == DrawStyle::Dot) {
        dots_.Box(ToDot(box.topLeft()), ToDot(box.bottomRight()), ToQRgb(line.colour));
      } else {
        painter_.setPen(PenFor(line.colour));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box.adjusted(0, 0, -1, -1));
      }
      break;
    case Figure::Kind::FilledBox:
      painter_.fillRect(box, BrushFor(line.colour));
      break;
    case Figure::Kind::Circle:
    case Figure::Kind::Text:
      break;
  }
  return box;
}

QRect QtDrawingSurface::WideCircle(const Figure& circle) {
  const DevicePoint at = ToDevice(circle.a);
  const double pixels = circle.radius * std::abs(pixelsPerUnitX_);
  if (circle.fillStyle == FillStyle::Solid) widePen_->Disc(at, pixels, ToQRgb(circle.fillColour));
  widePen_->Circle(at, pixels, ToQRgb(circle.colour), circle.drawStyle);
  return PixelsAround(at, at, pixels + widePen_->width() / 2.0);
}

QRect QtDrawingSurface::WideLine(const Figure& line) {
  const DevicePoint a = ToDevice(line.a);
  const DevicePoint b = ToDevice(line.b);
  switch (line.kind) {
    case Figure::Kind::Segment:
      widePen_->Segment(a, b, ToQRgb(line.colour), line.drawStyle);
      break;
    case Figure::Kind::Box:
      if (line.fillStyle == FillStyle::Solid) widePen_->FilledBox(a, b, ToQRgb(line.fillColour));
      widePen_->Box(a, b, ToQRgb(line.colour), line.drawStyle);
      break;
    case Figure::Kind::FilledBox:
      widePen_->FilledBox(a, b, ToQRgb(line.colour));
      break;
    case Figure::Kind::Circle:
    case Figure::Kind::Text:
      break;
  }
  return PixelsAround(a, b, widePen_->width() / 2.0);
}

// Letters as tall as asked at any scale, so that a finer picture is the
// same text, sharper.
QRect QtDrawingSurface::PaintText(const Figure& text) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(text.radius * std::abs(pixelsPerUnitY_))));
  painter_.setPen(PenFor(text.colour));
  return lettering_.Write(painter_, ToPixel(text.a), text.text, pixelSize);
}

void QtDrawingSurface::UseFill(const Figure& figure) {
  if (figure.fillStyle == FillStyle::Solid) {
    painter_.setBrush(BrushFor(figure.fillColour));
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

Picture QtDrawingSurface::Image() {
  const std::vector<QRect> changed = changes_.TakeChangedSinceCopy();
  if (copy_.width != image_.width() || copy_.height != image_.height()) {
    copy_ = Picture{image_.width(), image_.height(), {}};
    copy_.pixels.resize(static_cast<std::size_t>(copy_.width) * copy_.height);
    CopyPixels(image_.rect());
  } else {
    for (const QRect& area : changed) CopyPixels(area & image_.rect());
  }
  return copy_;
}

void QtDrawingSurface::CopyPixels(const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    std::transform(row + area.left(), row + area.right() + 1,
                   copy_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * copy_.width + area.left(), FromQRgb);
  }
}

}  // namespace trajectoire
