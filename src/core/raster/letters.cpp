/*
 * Turns the packed letter tables into glyphs made of runs of pixels, and writes text with them
 * into pixel rows. SizeOf decodes one size's table the first time it is asked for and keeps it in
 * sizes_. LayOut calls it, places a text's glyphs with their kerning, works out the text's reach,
 * and keeps the result in laidOut_ by text and size. Write and Reach both go through LayOut, so a
 * text is laid out once however often it is drawn or measured.
 */
#include "raster/letters.h"

#include <algorithm>

#include "raster/letter_tables.h"

namespace trajectoire {
namespace {

// A room round the letters' own box, as their reach has always had.
constexpr int kMargin = 2;

class TableReader {
 public:
  explicit TableReader(const char* table) : at_(table) {}

  // Digits come lowest first, and each one of kLetterBase or more carries on, worth its excess
  // times the scale. Digits 50 then 1 give 5 + 1 * 45 = 50, which unzigzags, being even, to 25; an
  // odd 3 gives -2.
  int Number() {
    unsigned value = 0;
    unsigned scale = 1;
    for (;;) {
      const int digit = LetterDigitValue(*at_++);
      if (digit < kLetterBase) {
        value += static_cast<unsigned>(digit) * scale;
        break;
      }
      value += static_cast<unsigned>(digit - kLetterBase) * scale;
      scale *= kLetterBase;
    }
    return value % 2 == 0 ? static_cast<int>(value / 2) : -static_cast<int>((value + 1) / 2);
  }
  int Digit() { return LetterDigitValue(*at_++); }

 private:
  const char* at_;
};

// The characters of UTF-8 text; a byte that starts none is a character of its own that no table holds.
std::vector<char32_t> CharactersOf(const std::string& text) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells how many continuation bytes follow: none below 0x80, then one, two or
    // three for the 110, 1110 and 11110 prefixes. Any other lead, a stray continuation byte among
    // them, gives -1.
    const int more = lead < 0x80 ? 0 : lead >> 5 == 0x6 ? 1 : lead >> 4 == 0xE ? 2 : lead >> 3 == 0x1E ? 3 : -1;
    // A sequence cut short by the end of the text is also U+FFFD, one byte at a time; a one-byte
    // character never fails this test.
    if (more < 0 || at + static_cast<std::size_t>(more) >= text.size() + (more == 0 ? 1 : 0)) {
      characters.push_back(0xFFFD);
      ++at;
      continue;
    }
    // The lead keeps only its payload bits, 0x1F, 0x0F or 0x07 for one, two or three more bytes.
    // C3 A9 gives 3 << 6 | 0x29, which is U+00E9.
    char32_t character = more == 0 ? lead : lead & (0x3F >> more);
    bool whole = true;
    for (int i = 1; i <= more; ++i) {
      const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
      whole = whole && (next & 0xC0) == 0x80;
      character = character << 6 | (next & 0x3F);
    }
    characters.push_back(whole ? character : 0xFFFD);
    at += whole ? static_cast<std::size_t>(more) + 1 : 1;
  }
  return characters;
}

int PlaceOf(char32_t character) {
  static const std::vector<char32_t> characters = LetterTableCharacters();
  const auto found = std::find(characters.begin(), characters.end(), character);
  return found == characters.end() ? -1 : static_cast<int>(found - characters.begin());
}

}  // namespace

const Letters::Size* Letters::SizeOf(int pixelSize) {
  if (pixelSize < 1 || pixelSize > kLargestLetters) return nullptr;
  if (const auto found = sizes_.find(pixelSize); found != sizes_.end()) return &found->second;
  TableReader table(kLetterTables[pixelSize - 1]);
  Size size;
  size.ascent = table.Number();
  size.descent = table.Number();
  const std::size_t count = LetterTableCharacters().size();
  for (std::size_t c = 0; c < count; ++c) {
    Glyph glyph;
    glyph.advance = table.Number();
    glyph.left = table.Number();
    glyph.top = table.Number();
    const int width = table.Number();
    const int height = table.Number();
    (void)width;
    for (int row = 0; row < height; ++row) {
      const int runs = table.Number();
      if (runs == kLetterRowAgain || runs == kLetterRowShifted) {
        // A repeated or shifted row copies the row above, whose runs lie between the last two row
        // ends, so a glyph's first row must be a plain one.
        const int start = row == 1 ? 0 : glyph.rowEnds[static_cast<std::size_t>(row) - 2];
        const int end = glyph.rowEnds.back();
        for (int r = start; r < end; ++r) {
          Run run = glyph.runs[static_cast<std::size_t>(r)];
          if (runs == kLetterRowShifted) {
            const int moves = table.Digit();
            // The digit packs both moves in base kLetterShifts: 24 is 3 and 3, no move, while 0
            // moves both ends left by 3.
            run.first += moves / kLetterShifts - kLetterLargestShift;
            run.end += moves % kLetterShifts - kLetterLargestShift;
          }
          glyph.runs.push_back(run);
        }
      } else {
        // Each run is a gap and a length from the end of the run before, starting at column 0; its
        // end is exclusive.
        for (int x = 0, r = 0; r < runs; ++r) {
          const int first = x + table.Number();
          x = first + table.Number();
          glyph.runs.push_back(Run{first, x});
        }
      }
      // rowEnds holds the running count of runs after each row, so row r's runs go from
      // rowEnds[r-1], or 0, up to rowEnds[r].
      glyph.rowEnds.push_back(static_cast<int>(glyph.runs.size()));
    }
    size.glyphs.push_back(std::move(glyph));
  }
  const int pairs = table.Number();
  for (int p = 0; p < pairs; ++p) {
    const int first = table.Number();
    const int second = table.Number();
    size.kerning[{first, second}] = table.Number();
  }
  return &sizes_.emplace(pixelSize, std::move(size)).first->second;
}

const Letters::LaidOut& Letters::LayOut(const std::string& text, int pixelSize) {
  const auto key = std::make_pair(text, pixelSize);
  if (const auto found = laidOut_.find(key); found != laidOut_.end()) return found->second;
  LaidOut laidOut;
  const Size* size = SizeOf(pixelSize);
  // A size with no table leaves the layout with no glyphs and its default reach.
  if (size) {
    const Glyph& space = size->glyphs[static_cast<std::size_t>(PlaceOf(U' '))];
    int x = 0;
    int previous = -1;
    PixelRect ink;
    for (const char32_t character : CharactersOf(text)) {
      const int place = PlaceOf(character);
      // Kerning applies only between two characters the tables hold; after an unknown one,
      // previous is -1.
      if (place >= 0 && previous >= 0) {
        if (const auto kerning = size->kerning.find({previous, place}); kerning != size->kerning.end()) {
          x += kerning->second;
        }
      }
      // An unknown character is not drawn, but it takes the space's advance and box.
      const Glyph& glyph = place >= 0 ? size->glyphs[static_cast<std::size_t>(place)] : space;
      if (place >= 0) laidOut.glyphs.push_back(Placed{&glyph, x});
      const int rows = static_cast<int>(glyph.rowEnds.size());
      int width = 0;
      for (const Run& run : glyph.runs) width = std::max(width, run.end);
      ink = Around(ink, PixelRect{x + glyph.left, glyph.top, width, rows});
      x += glyph.advance;
      previous = place;
    }
    // The reach covers the ink and the line from ascent to descent, at least one pixel wide, with
    // kMargin all round. Ascent 10, descent 3 and advances summing to 20 give a line of {0, -10,
    // 20, 13}; with the ink inside it, the reach is {-2, -12, 24, 17}.
    const PixelRect line = Around(ink, PixelRect{0, -size->ascent, std::max(x, 1), size->ascent + size->descent});
    laidOut.reach =
        PixelRect{line.left - kMargin, line.top - kMargin, line.width + 2 * kMargin, line.height + 2 * kMargin};
  }
  return laidOut_.emplace(key, std::move(laidOut)).first->second;
}

void Letters::Write(const PixelRows& rows, Pixel baseline, const std::string& text, int pixelSize,
                    std::uint32_t value) {
  const PixelBounds& writable = rows.writable;
  for (const Placed& placed : LayOut(text, pixelSize).glyphs) {
    const Glyph& glyph = *placed.glyph;
    const int left = baseline.x + placed.x + glyph.left;
    int start = 0;
    for (std::size_t row = 0; row < glyph.rowEnds.size(); ++row) {
      const int y = baseline.y + glyph.top + static_cast<int>(row);
      const int end = glyph.rowEnds[row];
      // A row outside the writable bounds is skipped, but start still moves on to its end so that
      // later rows find their runs.
      if (y >= writable.top && y < writable.bottom) {
        for (int r = start; r < end; ++r) {
          const Run& run = glyph.runs[static_cast<std::size_t>(r)];
          const int from = std::max(left + run.first, writable.left);
          const int to = std::min(left + run.end, writable.right);
          if (from < to) std::fill(rows.Row(y) + from, rows.Row(y) + to, value);
        }
      }
      start = end;
    }
  }
}

PixelRect Letters::Reach(Pixel baseline, const std::string& text, int pixelSize) {
  const PixelRect reach = LayOut(text, pixelSize).reach;
  return PixelRect{reach.left + baseline.x, reach.top + baseline.y, reach.width, reach.height};
}

}  // namespace trajectoire
