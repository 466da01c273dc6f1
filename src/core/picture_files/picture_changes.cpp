/*
 * Lists the pixels that differ between two pictures inside a rectangle, row by row from left to
 * right, together with the smallest rectangle that holds them all.
 */
#include "picture_files/picture_changes.h"

#include <algorithm>

#include "picture_files/row_difference.h"

namespace trajectoire {

PictureChanges ChangesWithin(const Picture& before, const Picture& after, PixelRect within) {
  const PixelRect part = Within(within, WholeOf(after));
  PictureChanges changes;
  // Left and right start out of range so that min and max pull them in; when nothing changed they
  // stay that way and rect is never set.
  int left = part.Right();
  int right = part.left - 1;
  for (int y = part.top; y < part.Bottom(); ++y) {
    const Colour* rowBefore = before.Row(y);
    const Colour* rowAfter = after.Row(y);
    if (std::equal(rowBefore + part.left, rowBefore + part.Right(), rowAfter + part.left)) continue;
    for (int x = NextDifference(rowBefore, rowAfter, part.left, part.Right()); x < part.Right();
         x = NextDifference(rowBefore, rowAfter, x + 1, part.Right())) {
      // Only the first change in a row can be its leftmost, because x grows along the row.
      if (changes.pixels.empty() || changes.pixels.back().y != y) left = std::min(left, x);
      changes.pixels.push_back(ChangedPixel{x, y, rowAfter[x]});
    }
    // The last pixel pushed in this row is its rightmost, and a row with no change leaves right as
    // it was.
    if (!changes.pixels.empty() && changes.pixels.back().y == y) right = std::max(right, changes.pixels.back().x);
  }
  if (changes.pixels.empty()) return changes;
  const int top = changes.pixels.front().y;
  // For example, changes at x 3 to 7 over rows 2 to 4 give left 3, top 2, width 5 and height 3.
  changes.rect = PixelRect{left, top, right - left + 1, changes.pixels.back().y - top + 1};
  return changes;
}

}  // namespace trajectoire
