/*
 * Helpers the end-to-end tests use to compare, search and save screen pictures, and to print them
 * and Qt geometry readably when an expectation fails. Crop cuts a rectangle out of a screenshot,
 * FindAll uses it to check each candidate place, BoundsOf finds where a colour lies and SavePng
 * writes a picture to disk.
 */
#include "e2e/picture_search.h"

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }
void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}

namespace trajectoire {
void PrintTo(const Picture& picture, std::ostream* out) {
  // A picture prints as its size and a hash of every pixel: each colour is xor'ed in and the
  // result multiplied, so two same-sized pictures that print different hashes differ somewhere.
  std::uint64_t hash = 14695981039346656037u;
  for (Colour colour : picture.pixels) hash = (hash ^ colour) * 1099511628211u;
  *out << picture.width << " x " << picture.height << " picture, hash " << std::hex << hash << std::dec;
}
}  // namespace trajectoire

namespace trajectoire::e2e {

// `area` must lie inside `picture`: rows are copied straight from its pixel vector without
// clipping.
Picture Crop(const Picture& picture, QRect area) {
  Picture part{area.width(), area.height(), {}};
  part.pixels.reserve(static_cast<std::size_t>(area.width()) * area.height());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    part.pixels.insert(part.pixels.end(), row + area.left(), row + area.left() + area.width());
  }
  return part;
}

// Only the places that match the part's rarest colour are compared in full, which keeps this quick.
std::vector<QPoint> FindAll(const Picture& picture, const Picture& part) {
  std::map<Colour, int> counts;
  for (Colour colour : part.pixels) ++counts[colour];
  // `at` throws on an empty part. Ties between colours keep whichever comes first in the map's
  // colour order, since only a strictly smaller count replaces it.
  Colour rarest = part.pixels.at(0);
  for (const auto& [colour, count] : counts) {
    if (count < counts[rarest]) rarest = colour;
  }
  // The anchor is the rarest colour's first pixel, row by row, so every match must have that
  // colour at origin + anchor.
  const auto anchorIndex =
      static_cast<int>(std::find(part.pixels.begin(), part.pixels.end(), rarest) - part.pixels.begin());
  const QPoint anchor(anchorIndex % part.width, anchorIndex / part.width);

  std::vector<QPoint> found;
  // The bounds keep each origin inside the picture: with a picture 10 wide, a part 4 wide and the
  // anchor at x = 1, x runs 1..7, so origins run 0..6 and the last part ends at column 10.
  for (int y = anchor.y(); y <= picture.height - part.height + anchor.y(); ++y) {
    for (int x = anchor.x(); x <= picture.width - part.width + anchor.x(); ++x) {
      if (picture.At(x, y) != rarest) continue;
      const QPoint origin = QPoint(x, y) - anchor;
      if (Crop(picture, QRect(origin, QSize(part.width, part.height))) == part) found.push_back(origin);
    }
  }
  return found;
}

QRect BoundsOf(const Picture& picture, Colour colour) {
  // A null rectangle united with a pixel gives that pixel, so a colour absent from the picture
  // leaves the result null.
  QRect bounds;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) == colour) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

void SavePng(const Picture& picture, const std::string& path) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Colour colour = picture.At(x, y);
      image.setPixel(x, y, qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)));
    }
  }
  // A failed write throws rather than returning, so a test that asked for a screenshot fails
  // visibly.
  if (!image.save(QString::fromStdString(path), "PNG")) throw std::runtime_error("cannot write " + path);
}

}  // namespace trajectoire::e2e
