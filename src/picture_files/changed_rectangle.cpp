#include "picture_files/changed_rectangle.h"

#include <algorithm>
#include <iterator>

namespace trajectoire {
namespace {

// The columns of `part` in row y of both pictures.
struct RowPair {
  const Colour* before;
  const Colour* after;
  int left;
  int right;  // the first column past the part

  bool Same() const { return std::equal(before + left, before + right, after + left); }
};

RowPair RowsOf(const Picture& before, const Picture& after, PixelRect part, int y) {
  return RowPair{before.Row(y), after.Row(y), part.left, part.Right()};
}

// The first column before `limit` where the rows differ, or `limit`.
int FirstDifference(const RowPair& rows, int limit) {
  return static_cast<int>(std::mismatch(rows.before + rows.left, rows.before + limit, rows.after + rows.left).first -
                          rows.before);
}

// The last column from `limit` on where the rows differ, or limit - 1.
int LastDifference(const RowPair& rows, int limit) {
  const auto end = std::make_reverse_iterator(rows.before + limit);
  const auto found = std::mismatch(std::make_reverse_iterator(rows.before + rows.right), end,
                                   std::make_reverse_iterator(rows.after + rows.right))
                         .first;
  return static_cast<int>(found.base() - rows.before) - 1;
}

}  // namespace

PixelRect ChangedRectangle(const Picture& before, const Picture& after) {
  return ChangedRectangle(before, after, WholeOf(after));
}

PixelRect ChangedRectangle(const Picture& before, const Picture& after, PixelRect within) {
  const PixelRect part = Within(within, WholeOf(after));
  if (part.Empty()) return {};
  int top = part.top;
  while (top < part.Bottom() && RowsOf(before, after, part, top).Same()) ++top;
  if (top == part.Bottom()) return {};
  int bottom = part.Bottom() - 1;
  while (RowsOf(before, after, part, bottom).Same()) --bottom;

  int left = part.Right();
  int right = part.left - 1;
  for (int y = top; y <= bottom; ++y) {
    const RowPair rows = RowsOf(before, after, part, y);
    left = FirstDifference(rows, left);
    right = LastDifference(rows, right + 1);
  }
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace trajectoire
