#include "raster/raster.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "raster/joined_rects.h"
#include "raster/thin_circle.h"

namespace trajectoire {
namespace {

PixelRect BoxBetween(Pixel a, Pixel b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return PixelRect{left, top, std::max(a.x, b.x) - left + 1, std::max(a.y, b.y) - top + 1};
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

DevicePoint Whole(Pixel pixel) { return DevicePoint{static_cast<double>(pixel.x), static_cast<double>(pixel.y)}; }

Pixel PixelAt(DevicePoint whole) { return Pixel{static_cast<int>(whole.x), static_cast<int>(whole.y)}; }

int PixelRadius(const Figure& circle) { return static_cast<int>(circle.size); }

int TextPixelSize(const Figure& text) { return static_cast<int>(text.size); }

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

// The pixel of a `from`-pixel line that the centre of pixel `to` of a
// `length`-pixel one falls in, the one before where it falls between two:
// each pixel of a picture magnified or reduced takes the colour of the one
// under its centre.
int NearestSource(int to, int length, int from) {
  return std::min(from - 1, static_cast<int>(((2LL * to + 1) * from - 1) / (2LL * length)));
}

}  // namespace

// Until Scale names them, user units are the pixels of the unscaled image.
Raster::Raster(int widthPixels, int heightPixels)
    : unscaledWidth_(widthPixels),
      unscaledHeight_(heightPixels),
      pixels_(static_cast<std::size_t>(widthPixels) * heightPixels, PixelValue(colours::White)),
      dots_(rows_),
      upperLeft_{0, 0},
      lowerRight_{static_cast<float>(widthPixels), static_cast<float>(heightPixels)} {
  rows_ = PixelRows{pixels_.data(), widthPixels, widthPixels, heightPixels};
  StartDrawing();
  MapUserCoordinates();
}

void Raster::StartDrawing() {
  dots_ = DotPlotter(rows_);
  const long penWidth = std::lround(pixelScale_);
  if (penWidth > 1) {
    widePen_.emplace(rows_, static_cast<int>(penWidth));
  } else {
    widePen_.reset();
  }
}

bool Raster::SetPixelScale(double scale) {
  if (!(scale > 0 && scale <= kMaxPixelScale)) return false;
  if (scale == pixelScale_) return true;
  PaintKept();
  const int width = static_cast<int>(std::max(1L, std::lround(unscaledWidth_ * scale)));
  const int height = static_cast<int>(std::max(1L, std::lround(unscaledHeight_ * scale)));
  std::vector<std::uint32_t> scaled;
  try {
    scaled.resize(static_cast<std::size_t>(width) * height);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Nearest pixels only, so the picture keeps its colours.
  std::vector<int> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) columns[static_cast<std::size_t>(x)] = NearestSource(x, width, rows_.width);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = rows_.Row(NearestSource(y, height, rows_.height));
    std::uint32_t* to = scaled.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) to[x] = from[columns[static_cast<std::size_t>(x)]];
  }
  pixels_ = std::move(scaled);
  rows_ = PixelRows{pixels_.data(), width, width, height};
  pixelScale_ = scale;
  StartDrawing();
  MapUserCoordinates();
  changes_.ChangedEverywhere(ImageRect());
  PixelsMoved();
  return true;
}

void Raster::Scale(UserPoint upperLeft, UserPoint lowerRight) {
  PaintKept();
  upperLeft_ = upperLeft;
  lowerRight_ = lowerRight;
  MapUserCoordinates();
  changes_.ForgetFigures();
}

// The named corners are the image's corners, whatever its size.
void Raster::MapUserCoordinates() {
  originX_ = upperLeft_.x;
  originY_ = upperLeft_.y;
  pixelsPerUnitX_ = rows_.width / (static_cast<double>(lowerRight_.x) - upperLeft_.x);
  pixelsPerUnitY_ = rows_.height / (static_cast<double>(lowerRight_.y) - upperLeft_.y);
}

Pixel Raster::PixelOf(UserPoint point) const {
  return Pixel{ToPixelIndex((point.x - originX_) * pixelsPerUnitX_, rows_.width),
               ToPixelIndex((point.y - originY_) * pixelsPerUnitY_, rows_.height)};
}

DevicePoint Raster::ToDevice(UserPoint point) const {
  return DevicePoint{(point.x - originX_) * pixelsPerUnitX_, (point.y - originY_) * pixelsPerUnitY_};
}

const std::uint32_t* Raster::Pixels() {
  PaintKept();
  return pixels_.data();
}

std::vector<PixelRect> Raster::TakeChangedRects() {
  PaintKept();
  return changes_.TakeChangedAreas();
}

// The pixels that hold the box from `a` to `b` widened by `margin`.
PixelRect Raster::PixelsAround(DevicePoint a, DevicePoint b, double margin) const {
  const int left = PixelAround(std::min(a.x, b.x) - margin, rows_.width);
  const int top = PixelAround(std::min(a.y, b.y) - margin, rows_.height);
  const int right = PixelAround(std::max(a.x, b.x) + margin, rows_.width);
  const int bottom = PixelAround(std::max(a.y, b.y) + margin, rows_.height);
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// The figures kept since the last Cls are painted when the image is looked
// at. Figures that could not be kept, after the user coordinates or the
// image changed, were painted at once, and everything not white is where
// they were.
void Raster::Cls() {
  if (!changes_.WholePicture()) {
    for (const PixelRect& area : changes_.NotWhite()) PaintWhite(Within(area, ImageRect()));
  }
  changes_.Cleared();
}

void Raster::PaintWhite(const PixelRect& area) {
  const std::uint32_t white = PixelValue(colours::White);
  for (int y = area.top; y < area.Bottom(); ++y)
    std::fill(rows_.Row(y) + area.left, rows_.Row(y) + area.Right(), white);
}

void Raster::FillBox(const PixelRect& box, std::uint32_t value) {
  const PixelBounds& writable = rows_.writable;
  const int left = std::max(box.left, writable.left);
  const int right = std::min(box.Right(), writable.right);
  if (left >= right) return;
  const int bottom = std::min(box.Bottom(), writable.bottom);
  for (int y = std::max(box.top, writable.top); y < bottom; ++y) {
    std::fill(rows_.Row(y) + left, rows_.Row(y) + right, value);
  }
}

// Whole pixels keep the circle on the integer midpoint path; the wide pen
// draws from the exact position.
void Raster::Circle(UserPoint centre, float radius, Colour outline) {
  const double pixels = radius * std::abs(pixelsPerUnitX_);
  const DevicePoint at = Place(centre);
  Draw(Figure{Figure::Kind::Circle, at, at, widePen_ ? pixels : static_cast<double>(std::lround(pixels)), outline,
              GetFillColor(), GetFillStyle(), GetDrawStyle(), PixelRect{}});
}

void Raster::Line(UserPoint from, UserPoint to, Colour colour, LineShape shape) {
  Draw(Figure{KindOf(shape), Place(from), Place(to), 0, colour, GetFillColor(), GetFillStyle(), GetDrawStyle(),
              PixelRect{}});
}

// Letters as tall as asked at any scale, so that a finer picture is the
// same text, sharper; they start on a whole pixel.
void Raster::Print(UserPoint at, const std::string& text, float height, Colour colour) {
  const DevicePoint pixel = Whole(PixelOf(at));
  const double pixelSize = std::max(1L, std::lround(height * std::abs(pixelsPerUnitY_)));
  Draw(Figure{Figure::Kind::Text, pixel, pixel, pixelSize, colour, GetFillColor(), GetFillStyle(), GetDrawStyle(),
              PixelRect{}, &*texts_.insert(text).first});
}

DevicePoint Raster::Place(UserPoint point) const { return widePen_ ? ToDevice(point) : Whole(PixelOf(point)); }

// A figure drawn as it was in the last picture covers the pixels it did.
void Raster::Draw(Figure figure) {
  const Figure* unchanged = changes_.Unchanged(figure);
  figure.reach = unchanged ? unchanged->reach : Within(Reach(figure), ImageRect());
  if (!changes_.KeepsNext()) {
    PaintKept();
    Paint(figure);
  }
  changes_.KeepDrawn(std::move(figure), unchanged != nullptr);
}

// Each area where the kept figures differ from what the image holds is
// painted anew, joined into as few as the screen repaints: each area costs a
// look at every figure that reaches any of them.
void Raster::PaintKept() {
  const std::vector<PixelRect> unpainted = changes_.TakeUnpainted();
  const std::vector<Figure>* picture = changes_.WholePicture();
  if (unpainted.empty() || !picture) return;
  const std::vector<PixelRect> areas = JoinNearbyRects(unpainted);
  PixelRect around;
  for (const PixelRect& area : areas) around = Around(around, area);
  std::vector<const Figure*> reaching;
  reaching.reserve(picture->size());
  for (const Figure& figure : *picture) {
    if (Overlap(figure.reach, around)) reaching.push_back(&figure);
  }
  for (const PixelRect& area : areas) PaintAgain(Within(area, ImageRect()), reaching);
  SetWritable(ImageRect());
}

void Raster::PaintAgain(const PixelRect& area, const std::vector<const Figure*>& figures) {
  if (area.Empty()) return;
  SetWritable(area);
  PaintWhite(area);
  for (const Figure* figure : figures) {
    if (Overlap(figure->reach, area)) Paint(*figure);
  }
}

// A figure painted with the rest of the image left as it is paints each
// pixel inside as it would without: every figure skips the pixels outside.
void Raster::SetWritable(const PixelRect& area) {
  const PixelBounds bounds{area.left, area.top, area.Right(), area.Bottom()};
  rows_.writable = bounds;
  dots_.SetWritable(bounds);
  if (widePen_) widePen_->SetWritable(bounds);
}

// The pixels a figure may cover.
PixelRect Raster::Reach(const Figure& figure) {
  if (figure.kind == Figure::Kind::Text) return letters_.Reach(PixelAt(figure.a), *figure.text, TextPixelSize(figure));
  if (widePen_) return PixelsAround(figure.a, figure.b, std::abs(figure.size) + widePen_->width() / 2.0);
  if (figure.kind == Figure::Kind::Circle) {
    const Pixel pixel = PixelAt(figure.a);
    const int reach = std::abs(PixelRadius(figure));
    return PixelRect{pixel.x - reach, pixel.y - reach, 2 * reach + 1, 2 * reach + 1};
  }
  return BoxBetween(PixelAt(figure.a), PixelAt(figure.b));
}

void Raster::Paint(const Figure& figure) {
  if (figure.kind == Figure::Kind::Text) {
    letters_.Write(rows_, PixelAt(figure.a), *figure.text, TextPixelSize(figure), PixelValue(figure.colour));
  } else if (figure.kind == Figure::Kind::Circle) {
    widePen_ ? WideCircle(figure) : ThinCircle(figure);
  } else {
    widePen_ ? WideLine(figure) : ThinLine(figure);
  }
}

// A dotted outline is plotted over the inside.
void Raster::ThinCircle(const Figure& circle) {
  const Pixel pixel = PixelAt(circle.a);
  const int pixelRadius = std::abs(PixelRadius(circle));
  const bool dotted = circle.drawStyle == DrawStyle::Dot;
  const std::uint32_t outline = PixelValue(circle.colour);
  const std::uint32_t inside = PixelValue(circle.fillColour);
  PaintThinCircle(rows_, pixel, pixelRadius, dotted ? nullptr : &outline,
                  circle.fillStyle == FillStyle::Solid ? &inside : nullptr);
  if (dotted) dots_.Circle(pixel, pixelRadius, outline);
}

void Raster::ThinLine(const Figure& line) {
  const Pixel a = PixelAt(line.a);
  const Pixel b = PixelAt(line.b);
  const PixelRect box = BoxBetween(a, b);
  const Pixel topLeft{box.left, box.top};
  const Pixel bottomRight{box.Right() - 1, box.Bottom() - 1};
  switch (line.kind) {
    case Figure::Kind::Segment:
      if (line.drawStyle == DrawStyle::Dot) {
        dots_.Segment(a, b, PixelValue(line.colour));
      } else {
        dots_.SolidSegment(a, b, PixelValue(line.colour));
      }
      break;
    case Figure::Kind::Box:
      if (line.fillStyle == FillStyle::Solid) FillBox(box, PixelValue(line.fillColour));
      if (line.drawStyle == DrawStyle::Dot) {
        dots_.Box(topLeft, bottomRight, PixelValue(line.colour));
      } else if (box.width > 1 || box.height > 1) {
        // A box's outline is its edge pixels, and nothing for a box of one
        // pixel, as the pictures have always had it.
        dots_.SolidBox(topLeft, bottomRight, PixelValue(line.colour));
      }
      break;
    case Figure::Kind::FilledBox:
      FillBox(box, PixelValue(line.colour));
      break;
    case Figure::Kind::Circle:
    case Figure::Kind::Text:
      break;
  }
}

void Raster::WideCircle(const Figure& circle) {
  const bool filled = circle.fillStyle == FillStyle::Solid;
  if (filled && circle.drawStyle == DrawStyle::Solid) {
    widePen_->FilledCircle(circle.a, circle.size, PixelValue(circle.colour), PixelValue(circle.fillColour));
    return;
  }
  if (filled) widePen_->Disc(circle.a, circle.size, PixelValue(circle.fillColour));
  widePen_->Circle(circle.a, circle.size, PixelValue(circle.colour), circle.drawStyle);
}

void Raster::WideLine(const Figure& line) {
  const DevicePoint a = line.a;
  const DevicePoint b = line.b;
  switch (line.kind) {
    case Figure::Kind::Segment:
      widePen_->Segment(a, b, PixelValue(line.colour), line.drawStyle);
      break;
    case Figure::Kind::Box:
      if (line.fillStyle == FillStyle::Solid) widePen_->FilledBox(a, b, PixelValue(line.fillColour));
      widePen_->Box(a, b, PixelValue(line.colour), line.drawStyle);
      break;
    case Figure::Kind::FilledBox:
      widePen_->FilledBox(a, b, PixelValue(line.colour));
      break;
    case Figure::Kind::Circle:
    case Figure::Kind::Text:
      break;
  }
}

Picture Raster::Image() { return UpdatedImage().picture; }

ImageUpdate Raster::UpdatedImage() {
  PaintKept();
  const std::vector<PixelRect> changed = changes_.TakeChangedSinceCopy();
  if (copy_.width != rows_.width || copy_.height != rows_.height) {
    copy_ = Picture{rows_.width, rows_.height, {}};
    copy_.pixels.resize(static_cast<std::size_t>(copy_.width) * copy_.height);
    CopyPixels(ImageRect());
    return ImageUpdate{copy_, {WholeOf(copy_)}};
  }
  ImageUpdate update{copy_, {}};
  for (const PixelRect& area : changed) {
    const PixelRect inside = Within(area, ImageRect());
    if (inside.Empty()) continue;
    CopyPixels(inside);
    update.changed.push_back(inside);
  }
  return update;
}

void Raster::CopyPixels(const PixelRect& area) {
  for (int y = area.top; y < area.Bottom(); ++y) {
    const std::uint32_t* row = rows_.Row(y);
    std::transform(row + area.left, row + area.Right(),
                   copy_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * copy_.width + area.left, ColourOfPixel);
  }
}

}  // namespace trajectoire
