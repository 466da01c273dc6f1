#include "picture_files/animated_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "picture_files/gif_colour_map.h"
#include "picture_files/picture_changes.h"

namespace trajectoire {
namespace {

constexpr int kMaxSide = 65535;
constexpr const char* kClosed = "the animated GIF takes nothing more: it is finished or its encoding failed";

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
  try {
    auto* buffer = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    buffer->insert(buffer->end(), bytes, bytes + length);
    return length;
  } catch (const std::bad_alloc&) {
    return 0;  // giflib reports it as a failed write; no exception may cross its C code
  }
}

// One more entry than the colours leaves an index free for transparency, while there is room.
GifColourMap MakeColourMap(const ColourTable& table) {
  return MakeGifColourMap(table.Colours(), std::min(table.Size() + 1, ColourTable::kMaxColours));
}

// giflib 5.2 drops the colour table of the frame before, without freeing it,
// when a frame comes without one of its own.
void ForgetLocalColours(GifFileType* gif) {
  GifFreeMapObject(gif->Image.ColorMap);
  gif->Image.ColorMap = nullptr;
}

}  // namespace

void AnimatedGifEncoder::GifCloser::operator()(GifFileType* gif) const {
  int error = 0;
  EGifCloseFile(gif, &error);
}

AnimatedGifEncoder::AnimatedGifEncoder(int width, int height) : width_(width), height_(height) {
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) {
    throw std::invalid_argument("a GIF is 1 to 65535 pixels wide and high, not " + std::to_string(width) + " x " +
                                std::to_string(height));
  }
  gif_.reset(OpenGif());
}

AnimatedGifEncoder::~AnimatedGifEncoder() = default;

GifFileType* AnimatedGifEncoder::OpenGif() {
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes_, AppendToBuffer, &error);
  if (!gif) throw std::bad_alloc();
  EGifSetGifVersion(gif, true);
  return gif;
}

void AnimatedGifEncoder::AddFrame(const Picture& picture, int delayCentiseconds) {
  AddFrame(picture, delayCentiseconds, WholeOf(picture));
}

void AnimatedGifEncoder::AddFrame(const Picture& picture, int delayCentiseconds, PixelRect changedWithin) {
  const bool changesKnown = std::exchange(lastIsPictureBefore_, false);
  if (!gif_) throw std::logic_error(kClosed);
  if (picture.width != width_ || picture.height != height_ ||
      picture.pixels.size() != static_cast<std::size_t>(width_) * height_) {
    throw std::invalid_argument("a frame of " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                                " pixels in an animation of " + std::to_string(width_) + " x " +
                                std::to_string(height_));
  }
  if (delayCentiseconds < 0 || delayCentiseconds > kMaxDelayCentiseconds) {
    throw std::invalid_argument("a frame's delay is 0 to 65535 hundredths of a second, not " +
                                std::to_string(delayCentiseconds));
  }
  if (!held_) {
    Start(picture, delayCentiseconds);
    lastIsPictureBefore_ = true;
    return;
  }
  const PictureChanges changes = ChangesWithin(last_, picture, changesKnown ? changedWithin : WholeOf(picture));
  const PixelRect& changed = changes.rect;
  if (changed.Empty() && held_->delay + delayCentiseconds <= kMaxDelayCentiseconds) {
    held_->delay += delayCentiseconds;
    lastIsPictureBefore_ = true;
    return;
  }
  // A picture held longer than one delay can say is stored again, as one unchanged pixel.
  Frame next{ChangesOver(changes, picture, changed.Empty() ? PixelRect{0, 0, 1, 1} : changed, *globalColours_),
             delayCentiseconds};
  Write(*held_);
  held_ = std::move(next);
  for (const ChangedPixel& pixel : changes.pixels) {
    last_.pixels[static_cast<std::size_t>(pixel.y) * width_ + pixel.x] = pixel.colour;
  }
  lastIsPictureBefore_ = true;
}

// The first frame's colours make the global table, which the later frames
// use whenever it holds theirs.
void AnimatedGifEncoder::Start(const Picture& first, int delay) {
  ColourTable colours = ColourTable::Of(first, WholeOf(first));
  const GifColourMap map = MakeColourMap(colours);
  Check(EGifPutScreenDesc(gif_.get(), width_, height_, map->BitsPerPixel, 0, map.get()), "screen");
  WriteLoopForever();
  held_ = Frame{WholePicture(first, colours), delay};
  globalColours_ = std::move(colours);
  last_ = first;
}

// The NETSCAPE2.0 application extension with a loop count of 0: forever.
void AnimatedGifEncoder::WriteLoopForever() {
  static constexpr GifByteType kLoopForever[] = {1, 0, 0};
  Check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE), "loop");
  Check(EGifPutExtensionBlock(gif_.get(), 11, "NETSCAPE2.0"), "loop");
  Check(EGifPutExtensionBlock(gif_.get(), sizeof kLoopForever, kLoopForever), "loop");
  Check(EGifPutExtensionTrailer(gif_.get()), "loop");
}

// Not disposed of, the frame stays under the next one, which only draws what changed.
void AnimatedGifEncoder::Write(Frame& frame) {
  FramePixels& pixels = frame.pixels;
  const int transparent = pixels.transparentIndex ? *pixels.transparentIndex : NO_TRANSPARENT_COLOR;
  const GraphicsControlBlock control{DISPOSE_DO_NOT, false, frame.delay, transparent};
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  Check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension), "delay");

  const GifColourMap local = pixels.localColours ? MakeColourMap(*pixels.localColours) : nullptr;
  if (!local) ForgetLocalColours(gif_.get());
  const PixelRect& rect = pixels.rect;
  Check(EGifPutImageDesc(gif_.get(), rect.left, rect.top, rect.width, rect.height, false, local.get()), "frame");
  // giflib masks the indices to the table's bits in place as it codes them: ours already fit.
  Check(EGifPutLine(gif_.get(), pixels.indices.data(), static_cast<int>(pixels.indices.size())), "pixels");
}

std::vector<std::uint8_t> AnimatedGifEncoder::Finish() {
  if (!gif_) throw std::logic_error(kClosed);
  if (!held_) throw std::logic_error("an animated GIF needs at least one frame");
  Write(*held_);
  held_.reset();
  int error = 0;
  if (EGifCloseFile(gif_.release(), &error) != GIF_OK) {
    const char* reason = GifErrorString(error);
    throw std::runtime_error(std::string("GIF encoding failed at the end: ") + (reason ? reason : "unknown error"));
  }
  return std::move(bytes_);
}

// After a failed write the file is incomplete: the encoder closes it and takes nothing more.
void AnimatedGifEncoder::Check(int result, const char* what) {
  if (result == GIF_OK) return;
  const char* reason = GifErrorString(gif_->Error);
  const std::string message =
      std::string("GIF encoding failed at the ") + what + ": " + (reason ? reason : "unknown error");
  gif_.reset();
  throw std::runtime_error(message);
}

}  // namespace trajectoire
