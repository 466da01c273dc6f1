/*
 * Checks CopyChangedSpans, which brings a copy up to date with an image and returns the region it
 * rewrote. An empty copy, or one of another size, is replaced whole. Otherwise each area, clipped
 * to the image, is scanned in bands of 16 rows from its own top. Each band holding a changed pixel
 * yields one rectangle from its leftmost to its rightmost changed column, the band's full height.
 */
#include "qt_surface/changed_spans.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <ostream>
#include <vector>

#include "support/region_printing.h"

namespace trajectoire::testing {
namespace {

QImage White(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// One area covering the whole 757 x 431 image, used by most cases.
const std::vector<QRect> kWholeImage{QRect(0, 0, 757, 431)};

// Unites the rectangles into the region a case expects.
QRegion Rects(std::initializer_list<QRect> rects) {
  QRegion region;
  for (const QRect& rect : rects) region += rect;
  return region;
}

TEST(ChangedSpansTest, AFirstCopyIsTheWholeImage) {
  QImage image = White(757, 431);
  image.setPixel(10, 20, qRgb(255, 0, 0));
  QImage copy;
  // The copy is empty and no areas are given, yet the whole rectangle comes back.
  EXPECT_EQ(CopyChangedSpans(image, copy, {}), QRegion(image.rect()));
  EXPECT_EQ(copy, image);
}

TEST(ChangedSpansTest, AnImageOfAnotherSizeIsCopiedWhole) {
  const QImage image = White(1514, 862);
  QImage copy = White(757, 431);
  EXPECT_EQ(CopyChangedSpans(image, copy, kWholeImage), QRegion(image.rect()));
  EXPECT_EQ(copy, image);
}

struct ChangeCase {
  const char* name;
  std::vector<QPoint> changed;
  std::vector<QRect> areas;  // where the image may have changed
  QRegion expected;
};

// Rows go in bands of 16 from the top of the area, the last one of 431 rows only 15 high.
TEST(ChangedSpansTest, SendsTheChangedColumnsOfEachBandThatChanged) {
  // In "two in one band", rows 40 and 33 both fall in the band of rows 32 to 47, so one span runs
  // from column 5 to 700, which is 696 wide. In "in areas that overlap", only the first area's
  // band is expected.
  const ChangeCase cases[] = {
      {"nothing", {}, kWholeImage, QRegion()},
      {"one pixel", {{100, 37}}, kWholeImage, Rects({{100, 32, 1, 16}})},
      {"two in one band", {{700, 40}, {5, 33}}, kWholeImage, Rects({{5, 32, 696, 16}})},
      {"two bands apart", {{10, 0}, {20, 40}}, kWholeImage, Rects({{10, 0, 1, 16}, {20, 32, 1, 16}})},
      {"the corners", {{0, 0}, {756, 430}}, kWholeImage, Rects({{0, 0, 1, 16}, {756, 416, 1, 15}})},
      {"a column down two bands", {{300, 14}, {300, 15}, {300, 16}}, kWholeImage, Rects({{300, 0, 1, 32}})},
      // An area is looked at a band at a time from its own top.
      {"in two areas",
       {{700, 40}, {5, 33}},
       {{0, 30, 10, 5}, {690, 38, 20, 5}},
       Rects({{5, 30, 1, 5}, {700, 38, 1, 5}})},
      {"in areas that overlap", {{100, 37}}, {{90, 30, 20, 20}, {95, 35, 20, 20}}, Rects({{100, 30, 1, 16}})},
      {"in an area partly off the image", {{0, 430}}, {{-5, 420, 10, 20}}, Rects({{0, 420, 1, 11}})},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage before = White(757, 431);
    QImage copy = before.copy();
    QImage image = before.copy();
    for (const QPoint& pixel : c.changed) image.setPixel(pixel, qRgb(0, 0, 255));

    EXPECT_EQ(CopyChangedSpans(image, copy, c.areas), c.expected);
    EXPECT_EQ(copy, image) << "the copy is up to date";
    // A second call over the whole image must find the copy already equal.
    EXPECT_EQ(CopyChangedSpans(image, copy, kWholeImage), QRegion()) << "and nothing changed since";
  }
}

// Pixels drawn over with the colour they had are no change.
TEST(ChangedSpansTest, PaintingOverWithTheSameColourIsNoChange) {
  QImage image = White(757, 431);
  QImage copy = image.copy();
  image.fill(Qt::white);
  EXPECT_EQ(CopyChangedSpans(image, copy, kWholeImage), QRegion());
}

}  // namespace
}  // namespace trajectoire::testing
