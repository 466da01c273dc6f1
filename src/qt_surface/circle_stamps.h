#pragma once

#include <QPoint>
#include <QRgb>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "qt_surface/pixel_rows.h"

namespace trajectoire {

// Circles as the painter draws them without smoothing, at a whole-pixel
// centre and radius with a one-pixel outline: the same shape wherever they
// are, so each is drawn once and then copied, a tenth of the painter's cost.
class CircleStamps {
 public:
  // Beyond this many kinds of circle, the ones kept are forgotten.
  static constexpr std::size_t kMaxKinds = 64;

  // Paints the circle into the writable pixels of `rows`: its outline, its
  // inside, or both, in the colours given.
  void Stamp(const PixelRows& rows, QPoint centre, int radius, std::optional<QRgb> outline, std::optional<QRgb> inside);

 private:
  // Pixels of one colour side by side in a row, from the circle's centre.
  struct Run {
    int dy;
    int left;
    int right;  // one past the last
    std::uint32_t value;
  };
  using Kind = std::tuple<int, std::optional<QRgb>, std::optional<QRgb>>;

  static std::vector<Run> Draw(int radius, std::optional<QRgb> outline, std::optional<QRgb> inside);
  const std::vector<Run>& RunsOf(const Kind& kind);

  std::map<Kind, std::vector<Run>> kinds_;
};

}  // namespace trajectoire
