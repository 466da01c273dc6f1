#include "picture_files/frame_pixels.h"

namespace trajectoire {
namespace {

// Looks colours up in a table, the same colour as the last one at once:
// pixels come in runs of one colour.
class IndexLookup {
 public:
  explicit IndexLookup(const ColourTable& table) : table_(table) {}

  std::uint8_t operator()(Colour colour) {
    if (!looked_ || colour != colour_) {
      looked_ = true;
      colour_ = colour;
      index_ = table_.IndexOf(colour);
    }
    return index_;
  }

 private:
  const ColourTable& table_;
  bool looked_ = false;
  Colour colour_ = 0;
  std::uint8_t index_ = 0;
};

std::vector<std::uint8_t> Indices(const Picture& picture, PixelRect rect, const ColourTable& table) {
  std::vector<std::uint8_t> indices;
  indices.reserve(static_cast<std::size_t>(rect.width) * rect.height);
  IndexLookup indexOf(table);
  for (int y = rect.top; y < rect.Bottom(); ++y) {
    const Colour* row = picture.Row(y);
    for (int x = rect.left; x < rect.Right(); ++x) indices.push_back(indexOf(row[x]));
  }
  return indices;
}

// Every pixel `unchanged` but those that changed.
std::vector<std::uint8_t> ChangedIndices(const PictureChanges& changes, PixelRect rect, const ColourTable& table,
                                         std::uint8_t unchanged) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(rect.width) * rect.height, unchanged);
  IndexLookup indexOf(table);
  for (const ChangedPixel& pixel : changes.pixels) {
    indices[static_cast<std::size_t>(pixel.y - rect.top) * rect.width + (pixel.x - rect.left)] = indexOf(pixel.colour);
  }
  return indices;
}

// The pixels in the global table when it holds their colours, else in a table of their own.
FramePixels InTableFor(ColourTable colours, const ColourTable& global, PixelRect rect) {
  if (global.Holds(colours)) return FramePixels{rect, std::nullopt, std::nullopt, {}};
  return FramePixels{rect, std::move(colours), std::nullopt, {}};
}

const ColourTable& TableOf(const FramePixels& frame, const ColourTable& global) {
  return frame.localColours ? *frame.localColours : global;
}

}  // namespace

FramePixels WholePicture(const Picture& picture, const ColourTable& global) {
  const PixelRect whole = WholeOf(picture);
  return FramePixels{whole, std::nullopt, std::nullopt, Indices(picture, whole, global)};
}

FramePixels ChangesOver(const PictureChanges& changes, const Picture& after, PixelRect rect,
                        const ColourTable& global) {
  FramePixels frame = InTableFor(ColourTable::OfChanges(changes), global, rect);
  const ColourTable& table = TableOf(frame, global);
  if (table.Size() < ColourTable::kMaxColours) {
    frame.transparentIndex = static_cast<std::uint8_t>(table.Size());
    frame.indices = ChangedIndices(changes, rect, table, *frame.transparentIndex);
    return frame;
  }
  // A full table has no index left for "as it was": every pixel is stored as it is.
  frame = InTableFor(ColourTable::Of(after, rect), global, rect);
  frame.indices = Indices(after, rect, TableOf(frame, global));
  return frame;
}

}  // namespace trajectoire
