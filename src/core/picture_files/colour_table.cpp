/*
 * Collects the exact colours of a part of a picture, or of a set of changed pixels, into a sorted
 * list, and throws once a 257th distinct colour turns up. A colour's index is its place in that
 * list, found by halving, and Holds tells whether every colour of one table is also in another.
 */
#include "picture_files/colour_table.h"

#include <algorithm>
#include <stdexcept>

namespace trajectoire {

ColourTable ColourTable::Of(const Picture& picture, PixelRect part) {
  ColourTable table;
  for (int y = part.top; y < part.top + part.height; ++y) {
    for (int x = part.left; x < part.left + part.width; ++x) table.Add(picture.At(x, y));
  }
  return table;
}

ColourTable ColourTable::OfChanges(const PictureChanges& changes) {
  ColourTable table;
  for (const ChangedPixel& pixel : changes.pixels) table.Add(pixel.colour);
  return table;
}

// Pixels come in runs of one colour: the last one added is not looked for again.
void ColourTable::Add(Colour colour) {
  // The empty check is needed because lastAdded_ means nothing before the first colour, so a first
  // colour equal to the initial 0 is still inserted.
  if (!colours_.empty() && colour == lastAdded_) return;
  const auto place = std::lower_bound(colours_.begin(), colours_.end(), colour);
  if (place == colours_.end() || *place != colour) {
    // Only a new colour reaches this check, so exactly 256 colours pass and a 257th throws.
    if (colours_.size() == kMaxColours) {
      throw std::runtime_error("a GIF frame holds at most 256 colours, and this picture has more");
    }
    colours_.insert(place, colour);
  }
  lastAdded_ = colour;
}

bool ColourTable::Holds(const ColourTable& other) const {
  return std::includes(colours_.begin(), colours_.end(), other.colours_.begin(), other.colours_.end());
}

std::uint8_t ColourTable::IndexOf(Colour colour) const {
  // The colour must be one the table holds; its index is its place in the sorted list, below 256
  // since the table never grows past 256.
  return static_cast<std::uint8_t>(std::lower_bound(colours_.begin(), colours_.end(), colour) - colours_.begin());
}

}  // namespace trajectoire
