// The raster draws without a toolkit what the desktop's toolkit drew: its
// circles and its letters are held here against QPainter's, pixel for pixel,
// at every size the pictures use.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "letter_tables/plain_font.h"
#include "raster/letter_tables.h"
#include "raster/letters.h"
#include "raster/raster.h"
#include "raster/thin_circle.h"

namespace trajectoire::testing {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Where two images differ: how many pixels, and the first few.
std::string Differences(const QImage& painted, const std::vector<std::uint32_t>& raster) {
  std::ostringstream out;
  int count = 0;
  for (int y = 0; y < painted.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
    for (int x = 0; x < painted.width(); ++x) {
      const std::uint32_t ours = raster[static_cast<std::size_t>(y) * painted.width() + x];
      if (row[x] == ours) continue;
      if (count < 5)
        out << " (" << x << ", " << y << ") QPainter " << std::hex << row[x] << " raster " << ours << std::dec;
      ++count;
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ:" + out.str();
}

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kWhite);
  return image;
}

struct Plain {
  explicit Plain(int width, int height)
      : pixels(static_cast<std::size_t>(width) * height, kWhite), rows{pixels.data(), width, width, height} {}
  std::vector<std::uint32_t> pixels;
  PixelRows rows;
};

// Outline alone, inside alone, both: every radius up to well past the
// largest the pictures draw one pixel thin, some cut by the writable area.
TEST(RasterAgainstQPainterTest, ThinCirclesAreThePaintersAtEveryRadius) {
  const std::uint32_t outline = 0xFF0000FF;
  const std::uint32_t inside = 0xFFFFFF00;
  for (const bool withOutline : {true, false}) {
    for (const bool withInside : {true, false}) {
      if (!withOutline && !withInside) continue;
      for (int radius = 0; radius <= 300; ++radius) {
        SCOPED_TRACE("radius " + std::to_string(radius) + (withOutline ? " outline" : "") +
                     (withInside ? " inside" : ""));
        const int side = 2 * radius + 5;
        const bool cut = radius % 7 == 3;
        const QRect writable = cut ? QRect(side / 3, 1, side, side / 2) : QRect(0, 0, side, side);
        QImage painted = WhiteImage(side, side);
        {
          QPainter painter(&painted);
          painter.setRenderHint(QPainter::Antialiasing, false);
          painter.setClipRect(writable);
          QPen pen{QColor::fromRgb(outline)};
          pen.setWidth(0);
          painter.setPen(withOutline ? pen : QPen(Qt::NoPen));
          painter.setBrush(withInside ? QBrush(QColor::fromRgb(inside)) : QBrush(Qt::NoBrush));
          painter.drawEllipse(QPoint(radius + 2, radius + 2), radius, radius);
        }
        Plain raster(side, side);
        raster.rows.writable = PixelBounds{writable.left(), writable.top(), std::min(side, writable.right() + 1),
                                           std::min(side, writable.bottom() + 1)};
        PaintThinCircle(raster.rows, {radius + 2, radius + 2}, radius, withOutline ? &outline : nullptr,
                        withInside ? &inside : nullptr);
        ASSERT_EQ(Differences(painted, raster.pixels), "");
      }
    }
  }
}

void PaintText(QImage& image, QPoint baseline, const QString& text, int pixelSize, QRgb colour) {
  const QFont font = PlainFont(pixelSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(colour)};
  pen.setWidth(0);
  painter.setPen(pen);
  painter.setFont(font);
  QStaticText staticText(text);
  staticText.setTextFormat(Qt::PlainText);
  staticText.prepare(QTransform(), font);
  painter.drawStaticText(baseline.x(), baseline.y() - QFontMetrics(font).ascent(), staticText);
}

// Every character of the tables in a few lines, the legend's texts, and
// words to come, at every pixel size the tables hold: the letters the
// toolkit paints, where it paints them, and within their reach.
TEST(RasterAgainstQPainterTest, LettersAreTheToolkitsAtEverySize) {
  ASSERT_TRUE(QFontInfo(PlainFont(12)).family().startsWith(QStringLiteral("Nimbus Sans")))
      << "the tables come from Nimbus Sans (fonts-urw-base35), which is not installed";
  std::vector<std::string> texts = {"40 /s",
                                    "v",
                                    "vx, vy",
                                    "Δv",
                                    "t = 16,3 s",
                                    "x (m)",
                                    "Vitesse : 12.5 m/s",
                                    "Référence à l'arrêt, déjà ça ; Ça Éa Àt Tê 3°"};
  const std::vector<char32_t> characters = LetterTableCharacters();
  for (std::size_t at = 0; at < characters.size(); at += 24) {
    std::u32string line(characters.begin() + static_cast<std::ptrdiff_t>(at),
                        characters.begin() + static_cast<std::ptrdiff_t>(std::min(characters.size(), at + 24)));
    texts.push_back(QString::fromUcs4(line.data(), static_cast<qsizetype>(line.size())).toStdString());
  }
  Letters letters;
  for (int size = 1; size <= kLargestLetters; ++size) {
    for (const std::string& text : texts) {
      SCOPED_TRACE("\"" + text + "\" at " + std::to_string(size) + " pixels");
      const int width = static_cast<int>(text.size()) * (size + 4) + 40;
      const int height = 3 * size + 20;
      const QPoint baseline(10, 2 * size + 10);
      QImage painted = WhiteImage(width, height);
      PaintText(painted, baseline, QString::fromStdString(text), size, 0xFF000000);
      Plain raster(width, height);
      letters.Write(raster.rows, {baseline.x(), baseline.y()}, text, size, 0xFF000000);
      ASSERT_EQ(Differences(painted, raster.pixels), "");
      const PixelRect reach = letters.Reach({baseline.x(), baseline.y()}, text, size);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (painted.pixel(x, y) == kWhite) continue;
          ASSERT_TRUE(x >= reach.left && x < reach.Right() && y >= reach.top && y < reach.Bottom())
              << "ink at (" << x << ", " << y << ") out of reach";
        }
      }
    }
  }
}

// Scenes of filled boxes, circles and texts at random, drawn through the
// raster and through the painter's own calls, one figure over another; then
// drawn again after Cls with some figures changed, which the raster paints
// again only where they changed.
TEST(RasterAgainstQPainterTest, RandomScenesAreWhatThePainterDraws) {
  constexpr int kWidth = 320;
  constexpr int kHeight = 200;
  const QRgb palette[] = {0xFF000000, 0xFFFF0000, 0xFFFFFF00, 0xFF0000FF, 0xFFC8C8C8, 0xFFD55E00, 0xFF009E73};
  const std::vector<std::string> words = {"40 /s", "v", "vx, vy", "Δv", "0123456789", "Trajectoire"};
  std::mt19937 random(20261213);
  const auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // Anywhere on the picture or a little off it, but never on its far edges,
  // which the raster puts on the last column and row so that the corners of
  // the user coordinates are on the picture.
  const auto across = [&](int extent) {
    const int at = any(-20, extent + 20);
    return at == extent ? extent + 1 : at;
  };
  struct Figure {
    int kind, x, y, x2, y2, radius, size;
    bool filled;
    QRgb colour, fill;
    std::string text;
  };
  const auto anyFigure = [&] {
    return Figure{any(0, 2),
                  across(kWidth),
                  across(kHeight),
                  across(kWidth),
                  across(kHeight),
                  any(0, 60),
                  any(1, 40),
                  any(0, 1) == 1,
                  palette[any(0, 6)],
                  palette[any(0, 6)],
                  words[static_cast<std::size_t>(any(0, static_cast<int>(words.size()) - 1))]};
  };
  const auto ours = [](QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); };
  const auto at = [](int x, int y) { return UserPoint{static_cast<float>(x), static_cast<float>(y)}; };
  for (int scene = 0; scene < 30; ++scene) {
    Raster raster(kWidth, kHeight);
    std::vector<Figure> figures(40);
    for (Figure& figure : figures) figure = anyFigure();
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("scene " + std::to_string(scene) + ", round " + std::to_string(round));
      if (round > 0) {
        for (Figure& figure : figures) {
          if (any(0, 3) == 0) figure = anyFigure();
        }
      }
      raster.Cls();
      QImage painted = WhiteImage(kWidth, kHeight);
      for (const Figure& f : figures) {
        if (f.kind == 0) {
          raster.Line(at(f.x, f.y), at(f.x2, f.y2), ours(f.colour), LineShape::FilledBox);
          QPainter painter(&painted);
          painter.fillRect(
              QRect(QPoint(std::min(f.x, f.x2), std::min(f.y, f.y2)), QPoint(std::max(f.x, f.x2), std::max(f.y, f.y2))),
              QColor::fromRgb(f.colour));
        } else if (f.kind == 1) {
          raster.SetFillStyle(f.filled ? FillStyle::Solid : FillStyle::Transparent);
          raster.SetFillColor(ours(f.fill));
          raster.Circle(at(f.x, f.y), static_cast<float>(f.radius), ours(f.colour));
          QPainter painter(&painted);
          painter.setRenderHint(QPainter::Antialiasing, false);
          QPen pen{QColor::fromRgb(f.colour)};
          pen.setWidth(0);
          painter.setPen(pen);
          painter.setBrush(f.filled ? QBrush(QColor::fromRgb(f.fill)) : QBrush(Qt::NoBrush));
          painter.drawEllipse(QPoint(f.x, f.y), f.radius, f.radius);
        } else {
          raster.Print(at(f.x, f.y), f.text, static_cast<float>(f.size), ours(f.colour));
          PaintText(painted, QPoint(f.x, f.y), QString::fromStdString(f.text), f.size, f.colour);
        }
      }
      const std::uint32_t* pixels = raster.Pixels();
      ASSERT_EQ(Differences(painted, std::vector<std::uint32_t>(pixels, pixels + kWidth * kHeight)), "");
    }
  }
}

}  // namespace
}  // namespace trajectoire::testing
