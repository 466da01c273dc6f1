#include "qt_surface/qt_drawing_surface.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qt_surface/joined_rects.h"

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

DevicePoint Whole(QPoint pixel) { return DevicePoint{static_cast<double>(pixel.x()), static_cast<double>(pixel.y())}; }

QPoint PixelOf(DevicePoint whole) { return QPoint(static_cast<int>(whole.x), static_cast<int>(whole.y)); }

int PixelRadius(const Figure& circle) { return static_cast<int>(circle.size); }

int TextPixelSize(const Figure& text) { return static_cast<int>(text.size); }

PixelRows RowsOf(QImage& image) {
  return PixelRows{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(),
                   image.height()};
}

// A point lies in the pixel that contains it; the far edges of the area
// belong to the last column and row, so both corners named by Scale are on
// the picture.
int ToPixelIndex(double device, int extent) {
  if (device == extent) return extent - 1;
  // floor(), without a call: every figure's points are placed at every step.
  const int truncated = static_cast<int>(device);
  return device < truncated ? truncated - 1 : truncated;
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
  PaintKept();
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
  PaintKept();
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

QPoint QtDrawingSurface::ToPixel(UserPoint point) const {
  return QPoint(ToPixelIndex((point.x - originX_) * pixelsPerUnitX_, rows_.width),
                ToPixelIndex((point.y - originY_) * pixelsPerUnitY_, rows_.height));
}

DevicePoint QtDrawingSurface::ToDevice(UserPoint point) const {
  return DevicePoint{(point.x - originX_) * pixelsPerUnitX_, (point.y - originY_) * pixelsPerUnitY_};
}

const QImage& QtDrawingSurface::qImage() {
  PaintKept();
  return image_;
}

std::vector<QRect> QtDrawingSurface::TakeChangedAreas() {
  PaintKept();
  return changes_.TakeChangedAreas();
}

// The pixels that hold the box from `a` to `b` widened by `margin`.
QRect QtDrawingSurface::PixelsAround(DevicePoint a, DevicePoint b, double margin) const {
  const QPoint topLeft(PixelAround(std::min(a.x, b.x) - margin, rows_.width),
                       PixelAround(std::min(a.y, b.y) - margin, rows_.height));
  const QPoint bottomRight(PixelAround(std::max(a.x, b.x) + margin, rows_.width),
                           PixelAround(std::max(a.y, b.y) + margin, rows_.height));
  return QRect(topLeft, bottomRight);
}

// The figures kept since the last Cls are painted when the image is looked
// at. Figures that could not be kept, after the user coordinates or the
// image changed, were painted at once, and everything not white is where
// they were.
void QtDrawingSurface::Cls() {
  if (!changes_.WholePicture()) {
    for (const QRect& area : changes_.NotWhite()) PaintWhite(area & ImageRect());
  }
  changes_.Cleared();
}

void QtDrawingSurface::PaintWhite(const QRect& area) {
  const std::uint32_t white = ToQRgb(colours::White);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::fill(rows_.Row(y) + area.left(), rows_.Row(y) + area.right() + 1, white);
  }
}

// Whole pixels keep the circle on the painter's integer midpoint path; the
// wide pen draws from the exact position.
void QtDrawingSurface::Circle(UserPoint centre, float radius, Colour outline) {
  const double pixels = radius * std::abs(pixelsPerUnitX_);
  const DevicePoint at = Place(centre);
  Draw(Figure{Figure::Kind::Circle, at, at, widePen_ ? pixels : static_cast<double>(std::lround(pixels)), outline,
              GetFillColor(), GetFillStyle(), GetDrawStyle(), QRect()});
}

void QtDrawingSurface::Line(UserPoint from, UserPoint to, Colour colour, LineShape shape) {
  Draw(Figure{KindOf(shape), Place(from), Place(to), 0, colour, GetFillColor(), GetFillStyle(), GetDrawStyle(),
              QRect()});
}

// Letters as tall as asked at any scale, so that a finer picture is the
// same text, sharper; they start on a whole pixel.
void QtDrawingSurface::Print(UserPoint at, const std::string& text, float height, Colour colour) {
  const DevicePoint pixel = Whole(ToPixel(at));
  const double pixelSize = std::max(1L, std::lround(height * std::abs(pixelsPerUnitY_)));
  Draw(Figure{Figure::Kind::Text, pixel, pixel, pixelSize, colour, GetFillColor(), GetFillStyle(), GetDrawStyle(),
              QRect(), &*texts_.insert(text).first});
}

DevicePoint QtDrawingSurface::Place(UserPoint point) const {
  return widePen_ ? ToDevice(point) : Whole(ToPixel(point));
}

// A figure drawn as it was in the last picture covers the pixels it did.
void QtDrawingSurface::Draw(Figure figure) {
  const Figure* unchanged = changes_.Unchanged(figure);
  figure.pixels = unchanged ? unchanged->pixels : Reach(figure) & ImageRect();
  if (!changes_.KeepsNext()) {
    PaintKept();
    Paint(figure);
  }
  changes_.Drew(std::move(figure), unchanged != nullptr);
}

bool QtDrawingSurface::DrawGroupAgain(const GroupKey& key) {
  const std::optional<FigureStyles> after = changes_.KeepGroupAgain(key, Styles());
  if (!after) return false;
  SetFillColor(after->fillColour);
  SetFillStyle(after->fillStyle);
  SetDrawStyle(after->drawStyle);
  return true;
}

void QtDrawingSurface::StartGroup(const GroupKey& key) { changes_.StartGroup(key, Styles()); }

void QtDrawingSurface::EndGroup() { changes_.EndGroup(Styles()); }

// Each area where the kept figures differ from what the image holds is
// painted anew, joined into as few as the box repaints: each area costs a
// look at every figure that reaches any of them.
void QtDrawingSurface::PaintKept() {
  const std::vector<QRect> unpainted = changes_.TakeUnpainted();
  const std::vector<Figure>* picture = changes_.WholePicture();
  if (unpainted.empty() || !picture) return;
  const std::vector<QRect> areas = JoinNearbyRects(unpainted);
  QRect around;
  for (const QRect& area : areas) around |= area;
  std::vector<const Figure*> reaching;
  reaching.reserve(picture->size());
  for (const Figure& figure : *picture) {
    if (Overlap(figure.pixels, around)) reaching.push_back(&figure);
  }
  for (const QRect& area : areas) PaintAgain(area & ImageRect(), reaching);
  SetWritable(ImageRect());
}

void QtDrawingSurface::PaintAgain(const QRect& area, const std::vector<const Figure*>& figures) {
  if (area.isEmpty()) return;
  SetWritable(area);
  PaintWhite(area);
  for (const Figure* figure : figures) {
    if (Overlap(figure->pixels, area)) Paint(*figure);
  }
}

// A figure painted with the rest of the image left as it is paints each
// pixel inside as it would without: the painter clips spans, and the
// pixel plotters skip pixels.
void QtDrawingSurface::SetWritable(const QRect& area) {
  const PixelBounds bounds{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
  rows_.writable = bounds;
  dots_.SetWritable(bounds);
  if (widePen_) widePen_->SetWritable(bounds);
  if (area == ImageRect()) {
    painter_.setClipping(false);
  } else {
    painter_.setClipRect(area);
  }
}

// The pixels a figure may cover.
QRect QtDrawingSurface::Reach(const Figure& figure) {
  if (figure.kind == Figure::Kind::Text)
    return lettering_.Reach(PixelOf(figure.a), *figure.text, TextPixelSize(figure));
  if (widePen_) return PixelsAround(figure.a, figure.b, std::abs(figure.size) + widePen_->width() / 2.0);
  if (figure.kind == Figure::Kind::Circle) {
    const QPoint pixel = PixelOf(figure.a);
    const int reach = std::abs(PixelRadius(figure));
    return QRect(pixel.x() - reach, pixel.y() - reach, 2 * reach + 1, 2 * reach + 1);
  }
  return BoxBetween(PixelOf(figure.a), PixelOf(figure.b));
}

void QtDrawingSurface::Paint(const Figure& figure) {
  if (figure.kind == Figure::Kind::Text) {
    PaintText(figure);
  } else if (figure.kind == Figure::Kind::Circle) {
    widePen_ ? WideCircle(figure) : ThinCircle(figure);
  } else {
    widePen_ ? WideLine(figure) : ThinLine(figure);
  }
}

// The painter's circle, copied; a dotted outline is plotted over its inside.
void QtDrawingSurface::ThinCircle(const Figure& circle) {
  const QPoint pixel = PixelOf(circle.a);
  const int pixelRadius = std::abs(PixelRadius(circle));
  const bool dotted = circle.drawStyle == DrawStyle::Dot;
  const std::optional<QRgb> outline = dotted ? std::nullopt : std::optional(ToQRgb(circle.colour));
  const std::optional<QRgb> inside =
      circle.fillStyle == FillStyle::Solid ? std::optional(ToQRgb(circle.fillColour)) : std::nullopt;
  circles_.Stamp(rows_, pixel, pixelRadius, outline, inside);
  if (dotted) dots_.Circle(ToDot(pixel), pixelRadius, ToQRgb(circle.colour));
}

void QtDrawingSurface::ThinLine(const Figure& line) {
  const QPoint a = PixelOf(line.a);
  const QPoint b = PixelOf(line.b);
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
      } else if (box.width() > 1 || box.height() > 1) {
        // The painter's outline of a box is its edge pixels, and nothing
        // for a box of one pixel; plotted, it costs a tenth.
        dots_.SolidBox(ToDot(box.topLeft()), ToDot(box.bottomRight()), ToQRgb(line.colour));
      }
      break;
    case Figure::Kind::FilledBox:
      painter_.fillRect(box, BrushFor(line.colour));
      break;
    case Figure::Kind::Circle:
    case Figure::Kind::Text:
      break;
  }
}

void QtDrawingSurface::WideCircle(const Figure& circle) {
  const bool filled = circle.fillStyle == FillStyle::Solid;
  if (filled && circle.drawStyle == DrawStyle::Solid) {
    widePen_->FilledCircle(circle.a, circle.size, ToQRgb(circle.colour), ToQRgb(circle.fillColour));
    return;
  }
  if (filled) widePen_->Disc(circle.a, circle.size, ToQRgb(circle.fillColour));
  widePen_->Circle(circle.a, circle.size, ToQRgb(circle.colour), circle.drawStyle);
}

void QtDrawingSurface::WideLine(const Figure& line) {
  const DevicePoint a = line.a;
  const DevicePoint b = line.b;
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
}

void QtDrawingSurface::PaintText(const Figure& text) {
  painter_.setPen(PenFor(text.colour));
  lettering_.Write(painter_, PixelOf(text.a), *text.text, TextPixelSize(text));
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

Picture QtDrawingSurface::Image() { return UpdatedImage().picture; }

ImageUpdate QtDrawingSurface::UpdatedImage() {
  PaintKept();
  const std::vector<QRect> changed = changes_.TakeChangedSinceCopy();
  if (copy_.width != image_.width() || copy_.height != image_.height()) {
    copy_ = Picture{image_.width(), image_.height(), {}};
    copy_.pixels.resize(static_cast<std::size_t>(copy_.width) * copy_.height);
    CopyPixels(image_.rect());
    return ImageUpdate{copy_, {WholeOf(copy_)}};
  }
  ImageUpdate update{copy_, {}};
  for (const QRect& area : changed) {
    const QRect inside = area & image_.rect();
    if (inside.isEmpty()) continue;
    CopyPixels(inside);
    update.changed.push_back(PixelRect{inside.left(), inside.top(), inside.width(), inside.height()});
  }
  return update;
}

void QtDrawingSurface::CopyPixels(const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    std::transform(row + area.left(), row + area.right() + 1,
                   copy_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * copy_.width + area.left(), FromQRgb);
  }
}

}  // namespace trajectoire
