// Writes src/core/raster/letter_tables.cpp: the letters of the pictures' plain
// font as the toolkit draws them without smoothing, at every pixel size the
// pictures' letters take, for a raster that draws them without a toolkit.
//
//   cmake --build --preset tests --target make_letter_tables
//   QT_QPA_PLATFORM=offscreen build-tests/tools/make_letter_tables > src/core/raster/letter_tables.cpp
//
// Run it again, on a machine with fonts-urw-base35, when a character or a
// size is added; the raster's tests hold the tables against the toolkit.

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "letter_tables/plain_font.h"
#include "raster/letter_tables.h"

namespace trajectoire {
namespace {

void PutNumber(std::string& out, int value) {
  unsigned zigzag = value >= 0 ? 2u * static_cast<unsigned>(value) : 2u * static_cast<unsigned>(-value) - 1;
  while (zigzag >= kLetterBase) {
    out += LetterDigit(kLetterBase + static_cast<int>(zigzag % kLetterBase));
    zigzag /= kLetterBase;
  }
  out += LetterDigit(static_cast<int>(zigzag));
}

// Whether `runs` are the runs of `above`, each end moved by little.
bool Shifted(const std::vector<std::pair<int, int>>& above, const std::vector<std::pair<int, int>>& runs) {
  if (above.size() != runs.size()) return false;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (std::abs(runs[r].first - above[r].first) > kLetterLargestShift ||
        std::abs(runs[r].second - above[r].second) > kLetterLargestShift) {
      return false;
    }
  }
  return true;
}

struct Ink {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::vector<std::pair<int, int>>> rows;  // runs, from the left
};

// The pixels the toolkit paints for `text` with the pen at (0, 0) on the baseline.
Ink InkOf(const QString& text, int pixelSize) {
  const QFont font = PlainFont(pixelSize);
  const QFontMetrics metrics(font);
  const int pad = 2 * pixelSize + 8;
  QImage image(4 * pad, 4 * pad, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::black);
  painter.setFont(font);
  QStaticText staticText(text);
  staticText.setTextFormat(Qt::PlainText);
  staticText.prepare(QTransform(), font);
  painter.drawStaticText(pad, pad - metrics.ascent(), staticText);
  painter.end();
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  Ink ink;
  if (right < 0) return ink;
  ink.left = left - pad;
  ink.top = top - pad;
  ink.width = right - left + 1;
  ink.height = bottom - top + 1;
  for (int y = top; y <= bottom; ++y) {
    std::vector<std::pair<int, int>> runs;
    for (int x = left; x <= right;) {
      if (image.pixel(x, y) == qRgb(255, 255, 255)) {
        ++x;
        continue;
      }
      const int first = x;
      while (x <= right && image.pixel(x, y) != qRgb(255, 255, 255)) ++x;
      runs.push_back({first - left, x - left});
    }
    ink.rows.push_back(runs);
  }
  return ink;
}

std::string SizeTable(int pixelSize, const std::vector<char32_t>& characters) {
  const QFont font = PlainFont(pixelSize);
  const QFontMetrics metrics(font);
  std::string out;
  PutNumber(out, metrics.ascent());
  PutNumber(out, metrics.descent());
  std::vector<int> advances;
  for (const char32_t character : characters) {
    const QString text = QString::fromUcs4(&character, 1);
    const int advance = metrics.horizontalAdvance(text);
    advances.push_back(advance);
    const Ink ink = InkOf(text, pixelSize);
    PutNumber(out, advance);
    PutNumber(out, ink.left);
    PutNumber(out, ink.top);
    PutNumber(out, ink.width);
    PutNumber(out, ink.height);
    const std::vector<std::pair<int, int>>* previous = nullptr;
    for (const auto& runs : ink.rows) {
      if (previous && *previous == runs) {
        PutNumber(out, kLetterRowAgain);
      } else if (previous && Shifted(*previous, runs)) {
        PutNumber(out, kLetterRowShifted);
        for (std::size_t r = 0; r < runs.size(); ++r) {
          const int first = runs[r].first - (*previous)[r].first + kLetterLargestShift;
          const int end = runs[r].second - (*previous)[r].second + kLetterLargestShift;
          out += LetterDigit(first * kLetterShifts + end);
        }
      } else {
        PutNumber(out, static_cast<int>(runs.size()));
        int at = 0;
        for (const auto& [first, end] : runs) {
          PutNumber(out, first - at);
          PutNumber(out, end - first);
          at = end;
        }
      }
      previous = &runs;
    }
  }
  // Pairs that stand closer or further apart than their advances.
  std::string pairs;
  int count = 0;
  for (std::size_t a = 0; a < characters.size(); ++a) {
    for (std::size_t b = 0; b < characters.size(); ++b) {
      const char32_t pair[] = {characters[a], characters[b]};
      const int kerning = metrics.horizontalAdvance(QString::fromUcs4(pair, 2)) - advances[a] - advances[b];
      if (kerning == 0) continue;
      PutNumber(pairs, static_cast<int>(a));
      PutNumber(pairs, static_cast<int>(b));
      PutNumber(pairs, kerning);
      ++count;
    }
  }
  PutNumber(out, count);
  return out + pairs;
}

}  // namespace
}  // namespace trajectoire

int main(int argc, char** argv) {
  using namespace trajectoire;
  QGuiApplication application(argc, argv);
  const QFontInfo info(PlainFont(12));
  if (!info.family().startsWith(QStringLiteral("Nimbus Sans"))) {
    std::fprintf(stderr, "Nimbus Sans is not installed (fonts-urw-base35): found %s\n",
                 info.family().toUtf8().constData());
    return 1;
  }
  const std::vector<char32_t> characters = LetterTableCharacters();
  std::printf(
      "// Written by tools/letter_tables/make_letter_tables from Nimbus Sans Bold\n"
      "// (fonts-urw-base35): do not edit.\n\n"
      "#include \"raster/letter_tables.h\"\n\n"
      "namespace trajectoire {\n\n"
      "const char* const kLetterTables[kLargestLetters] = {\n");
  for (int size = 1; size <= kLargestLetters; ++size) {
    const std::string table = SizeTable(size, characters);
    std::printf("    // letters %d pixels tall\n", size);
    for (std::size_t at = 0; at < table.size(); at += 100) {
      std::printf("    \"%s\"%s\n", table.substr(at, 100).c_str(), at + 100 < table.size() ? "" : ",");
    }
  }
  std::printf("};\n\n}  // namespace trajectoire\n");
  return 0;
}
