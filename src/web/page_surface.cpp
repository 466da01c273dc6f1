/*
 * Holds the page's pixel buffer at a scale of its laid-out size and reports when all of it must be
 * shown again. SetPixelScale resizes the buffer and marks it changed; TakeChangedRects then hands
 * out the whole surface once and nothing until the next change.
 */
#include "web/page_surface.h"

#include <cmath>

namespace trajectoire {
namespace {
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;
constexpr double kMaxPixelScale = 8;
}  // namespace

PageSurface::PageSurface(int widthPixels, int heightPixels)
    : unscaledWidth_(widthPixels),
      unscaledHeight_(heightPixels),
      width_(widthPixels),
      height_(heightPixels),
      pixels_(static_cast<std::size_t>(widthPixels) * heightPixels, kWhitePixel) {}

bool PageSurface::SetPixelScale(double scale) {
  // Written as a negated range test so that NaN is refused too, along with zero, negative and
  // anything above 8.
  if (!(scale > 0 && scale <= kMaxPixelScale)) return false;
  // Rounded to the nearest pixel and never below 1. Example: width 100 at 1.25 gives 125; width 1
  // at 0.1 rounds to 0 and becomes 1.
  width_ = std::max(1, static_cast<int>(std::lround(unscaledWidth_ * scale)));
  height_ = std::max(1, static_cast<int>(std::lround(unscaledHeight_ * scale)));
  // The resized buffer starts all white, and the flag below asks for the whole of it to be shown.
  pixels_.assign(static_cast<std::size_t>(width_) * height_, kWhitePixel);
  changed_ = true;
  return true;
}

std::vector<PixelRect> PageSurface::TakeChangedRects() {
  if (!changed_) return {};
  changed_ = false;
  return {PixelRect{0, 0, width_, height_}};
}

Picture PageSurface::Image() { return Picture{width_, height_, std::vector<Colour>(pixels_.size(), colours::White)}; }

ImageUpdate PageSurface::UpdatedImage() {
  copy_ = Image();
  return ImageUpdate{copy_, {WholeOf(copy_)}};
}

}  // namespace trajectoire
