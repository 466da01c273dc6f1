#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "drawing_surface/picture.h"
#include "drawing_surface/pixel_rect.h"
#include "picture_files/colour_table.h"
#include "picture_files/picture_changes.h"

namespace trajectoire {

// What one frame of an animated GIF stores: a rectangle of pixels as indices
// into the global colour table or a table of its own, and the index, if
// any, that leaves the pixel under it as it was.
struct FramePixels {
  PixelRect rect;
  std::optional<ColourTable> localColours;
  std::optional<std::uint8_t> transparentIndex;
  std::vector<std::uint8_t> indices;  // row by row
};

// The whole picture, in the global colours, which must hold all of its own.
FramePixels WholePicture(const Picture& picture, const ColourTable& global);

// What makes `after` of the picture before it inside `rect`, which holds
// every one of the `changes` between them. The pixels that stay as they
// were are left transparent, so that all that lies between the things that
// moved, dotted lines and all, is one index over and over, which compresses
// well. Throws std::runtime_error when the rectangle needs more than 256 colours.
FramePixels ChangesOver(const PictureChanges& changes, const Picture& after, PixelRect rect, const ColourTable& global);

}  // namespace trajectoire
