#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "drawing_surface/picture.h"
#include "picture_files/colour_table.h"
#include "picture_files/frame_pixels.h"

struct GifFileType;

namespace trajectoire {

// Builds an animated GIF89a in memory, one frame at a time, that loops
// forever and decodes to the very pixels it was given. The first frame is
// stored whole; each later one only as the rectangle that changed since the
// frame before, drawn over it, so that a run of small moves stays small.
// A frame identical to the one before only lengthens that one's delay, so
// every frame is held back until the next one shows it is complete.
class AnimatedGifEncoder {
 public:
  static constexpr int kMaxDelayCentiseconds = 65535;

  // Throws std::invalid_argument unless both sides are 1 to 65535 pixels.
  AnimatedGifEncoder(int width, int height);
  ~AnimatedGifEncoder();
  AnimatedGifEncoder(const AnimatedGifEncoder&) = delete;
  AnimatedGifEncoder& operator=(const AnimatedGifEncoder&) = delete;

  // Shows `picture` for `delayCentiseconds` after the frames before it.
  // Throws std::invalid_argument for a picture of another size or a delay
  // outside 0 to 65535, and std::runtime_error when the frame would need
  // more than 256 colours; the animation is then as it was before the call.
  void AddFrame(const Picture& picture, int delayCentiseconds);
  // The same for a picture that is the one added before it outside
  // `changed`, where alone the two are compared. The encoder takes the
  // caller's word for it, as checking would cost what the rectangle saves:
  // where a change lies outside, the animation keeps showing the picture
  // before. After a call that threw, the next picture is compared whole.
  void AddFrame(const Picture& picture, int delayCentiseconds, PixelRect changed);
  // The whole file. Throws std::logic_error when no frame was added; no
  // frame can be added after.
  std::vector<std::uint8_t> Finish();

 private:
  // A frame ready to write but for its delay, which may still grow.
  struct Frame {
    FramePixels pixels;
    int delay;
  };
  struct GifCloser {
    void operator()(GifFileType* gif) const;
  };

  GifFileType* OpenGif();
  void Start(const Picture& first, int delay);
  void WriteLoopForever();
  void Write(Frame& frame);
  void Check(int result, const char* what);

  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<GifFileType, GifCloser> gif_;  // after bytes_, which it writes into until it is closed
  std::optional<ColourTable> globalColours_;
  std::optional<Frame> held_;
  Picture last_;  // the picture the frames so far leave on screen
  // Whether last_ is the picture of the last call, which a rectangle of changes is counted from.
  bool lastIsPictureBefore_ = false;
};

}  // namespace trajectoire
