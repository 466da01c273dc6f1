/*
 * Checks CircleStamps::Stamp, which draws a circle's outline and fill straight into 32-bit pixel
 * rows, against what QPainter draws for the same circle on a white 60 x 40 image. Each case is
 * stamped twice, once with the whole image writable and once with a narrow strip, and the two
 * images must match pixel for pixel.
 */
#include "qt_surface/circle_stamps.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <optional>

namespace trajectoire::testing {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

struct StampCase {
  QPoint centre;
  int radius;
  std::optional<QRgb> outline;
  std::optional<QRgb> inside;
};

// What the painter itself draws, clipped to `writable`, on a white image.
QImage Painted(const StampCase& c, const QRect& writable) {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(kWhite);
  QPainter painter(&image);
  painter.setClipRect(writable);
  if (c.outline) {
    QPen pen{QColor::fromRgb(*c.outline)};
    // A width of 0 gives QPainter's one-pixel cosmetic pen.
    pen.setWidth(0);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  painter.setBrush(c.inside ? QBrush(QColor::fromRgb(*c.inside)) : QBrush(Qt::NoBrush));
  painter.drawEllipse(c.centre, c.radius, c.radius);
  return image;
}

// A stamped circle has the very pixels the painter gives it, wherever it
// is, cut by the image's edges or by the writable area.
TEST(CircleStampsTest, AreThePaintersCirclesWhereverTheyAre) {
  const QRgb black = qRgb(0, 0, 0);
  const QRgb red = qRgb(255, 0, 0);
  const StampCase cases[] = {{{30, 20}, 10, black, red},         {{30, 20}, 10, black, std::nullopt},
                             {{30, 20}, 8, std::nullopt, red},   {{2, 3}, 12, black, red},
                             {{58, 38}, 7, red, black},          {{30, 20}, 0, black, red},
                             {{30, 20}, 1, black, std::nullopt}, {{17, 21}, 25, black, red}};
  const QRect writables[] = {QRect(0, 0, 60, 40), QRect(25, 12, 9, 28)};
  // One CircleStamps serves every case, so a Stamp call must give the same pixels whatever was
  // stamped before.
  CircleStamps stamps;
  for (const StampCase& c : cases) {
    for (const QRect& writable : writables) {
      QImage image(60, 40, QImage::Format_RGB32);
      image.fill(kWhite);
      // The row stride is given in pixels: Format_RGB32 has 4 bytes a pixel.
      PixelRows rows{reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, 60, 40};
      // QRect's right and bottom are inclusive, so one is added for bounds that end past the last
      // writable column and row.
      rows.writable = PixelBounds{writable.left(), writable.top(), writable.right() + 1, writable.bottom() + 1};
      stamps.Stamp(rows, c.centre, c.radius, c.outline, c.inside);
      EXPECT_EQ(image, Painted(c, writable)) << "radius " << c.radius << " at (" << c.centre.x() << ", " << c.centre.y()
                                             << "), writable " << writable.width() << " x " << writable.height();
    }
  }
}

}  // namespace
}  // namespace trajectoire::testing
