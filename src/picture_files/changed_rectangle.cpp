#include "picture_files/changed_rectangle.h"

#include <algorithm>
#include <iterator>

namespace trajectoire {
namespace {

const Colour* Row(const Picture& picture, int y) {
  return picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
}

bool SameRow(const Picture& before, const Picture& after, int y) {
  return std::equal(Row(before, y), Row(before, y) + before.width, Row(after, y));
}

// The first column before `limit` where the rows differ, or `limit`.
int FirstDifference(const Colour* before, const Colour* after, int limit) {
  return static_cast<int>(std::mismatch(before, before + limit, after).first - before);
}

// The last column from `limit` on where the rows differ, or limit - 1.
int LastDifference(const Colour* before, const Colour* after, int width, int limit) {
  const auto end = std::make_reverse_iterator(before + limit);
  const auto found =
      std::mismatch(std::make_reverse_iterator(before + width), end, std::make_reverse_iterator(after + width)).first;
  return static_cast<int>(found.base() - before) - 1;
}

}  // namespace

PixelRect ChangedRectangle(const Picture& before, const Picture& after) {
  int top = 0;
  while (top < after.height && SameRow(before, after, top)) ++top;
  if (top == after.height) return {};
  int bottom = after.height - 1;
  while (SameRow(before, after, bottom)) --bottom;

  int left = after.width;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    left = FirstDifference(Row(before, y), Row(after, y), left);
    right = LastDifference(Row(before, y), Row(after, y), after.width, right + 1);
  }
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace trajectoire
