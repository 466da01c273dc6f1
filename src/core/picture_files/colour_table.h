#pragma once

#include <cstdint>
#include <vector>

#include "drawing_surface/picture.h"
#include "drawing_surface/pixel_rect.h"
#include "picture_files/picture_changes.h"

namespace trajectoire {

// Exact colours, at most 256 of them as a GIF's colour table holds, each at
// an index of its own.
class ColourTable {
 public:
  static constexpr std::size_t kMaxColours = 256;

  // The colours of a part of a picture. Both throw std::runtime_error when
  // there are more than 256.
  static ColourTable Of(const Picture& picture, PixelRect part);
  // The colours a picture changed to.
  static ColourTable OfChanges(const PictureChanges& changes);

  const std::vector<Colour>& Colours() const { return colours_; }
  std::size_t Size() const { return colours_.size(); }
  bool Holds(const ColourTable& other) const;
  // The index of a colour the table holds.
  std::uint8_t IndexOf(Colour colour) const;

 private:
  void Add(Colour colour);

  std::vector<Colour> colours_;  // sorted, so that a colour is found by halving
  Colour lastAdded_ = 0;
};

}  // namespace trajectoire
