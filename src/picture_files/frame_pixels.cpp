/*
 * Turns pictures into the pixel data of GIF frames: colour-table indices for a rectangle, read in
 * either the global table or a table of the frame's own. A whole picture is indexed in the global
 * table. A later frame over a rectangle gives the pixels unchanged since the previous picture a
 * transparent index one past the table's last entry, and falls back to plain indices when the
 * table has no room for it.
 */
#include "picture_files/frame_pixels.h"

namespace trajectoire {
namespace {

// Row by row from the top, left to right within a row, as the frame's rectangle is stored.
std::vector<std::uint8_t> Indices(const Picture& picture, PixelRect rect, const ColourTable& table) {
  std::vector<std::uint8_t> indices;
  indices.reserve(static_cast<std::size_t>(rect.width) * rect.height);
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    for (int x = rect.left; x < rect.left + rect.width; ++x) indices.push_back(table.IndexOf(picture.At(x, y)));
  }
  return indices;
}

std::vector<std::uint8_t> ChangedIndices(const Picture& before, const Picture& after, PixelRect rect,
                                         const ColourTable& table, std::uint8_t unchanged) {
  std::vector<std::uint8_t> indices;
  indices.reserve(static_cast<std::size_t>(rect.width) * rect.height);
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    for (int x = rect.left; x < rect.left + rect.width; ++x) {
      const Colour colour = after.At(x, y);
      // A pixel equal to the one before gets `unchanged`, whatever its colour.
      indices.push_back(colour == before.At(x, y) ? unchanged : table.IndexOf(colour));
    }
  }
  return indices;
}

// The pixels in the global table when it holds their colours, else in a table of their own.
FramePixels InTableFor(ColourTable colours, const ColourTable& global, PixelRect rect) {
  // No local table is kept when the global one already holds every colour needed; the indices are
  // filled in by the caller.
  if (global.Holds(colours)) return FramePixels{rect, std::nullopt, std::nullopt, {}};
  return FramePixels{rect, std::move(colours), std::nullopt, {}};
}

const ColourTable& TableOf(const FramePixels& frame, const ColourTable& global) {
  return frame.localColours ? *frame.localColours : global;
}

}  // namespace

FramePixels WholePicture(const Picture& picture, const ColourTable& global) {
  const PixelRect whole = WholeOf(picture);
  // The picture's colours must all be in the global table, since no local table is made here.
  return FramePixels{whole, std::nullopt, std::nullopt, Indices(picture, whole, global)};
}

FramePixels ChangesOver(const Picture& before, const Picture& after, PixelRect rect, const ColourTable& global) {
  FramePixels frame = InTableFor(ColourTable::OfChanges(before, after, rect), global, rect);
  const ColourTable& table = TableOf(frame, global);
  // A table of five colours gives the transparent index 5, the first one no colour uses.
  if (table.Size() < ColourTable::kMaxColours) {
    frame.transparentIndex = static_cast<std::uint8_t>(table.Size());
    frame.indices = ChangedIndices(before, after, rect, table, *frame.transparentIndex);
    return frame;
  }
  // A full table has no index left for "as it was": every pixel is stored as it is.
  frame = InTableFor(ColourTable::Of(after, rect), global, rect);
  frame.indices = Indices(after, rect, TableOf(frame, global));
  return frame;
}

}  // namespace trajectoire
