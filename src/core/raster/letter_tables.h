#pragma once

#include <vector>

namespace trajectoire {

// The letters of the pictures' one plain font (Nimbus Sans Bold), as the
// desktop drew them without smoothing, at every pixel size from 1 to
// kLargestLetters: the legend's 12 units at any pixel scale of the desktop.
// Written by tools/letter_tables/make_letter_tables into letter_tables.cpp.
inline constexpr int kLargestLetters = 96;

// The characters the tables hold, in their order: the printable ASCII ones,
// Δ, the French accented letters and the degree sign.
inline std::vector<char32_t> LetterTableCharacters() {
  std::vector<char32_t> characters;
  for (char32_t c = U' '; c <= U'~'; ++c) characters.push_back(c);
  for (const char32_t c : U"ΔéèêëàâçùûôîïÉÈÀÇ°×") {
    if (c != 0) characters.push_back(c);
  }
  return characters;
}

// One table a pixel size, from 1, each a run of numbers written as
// characters: the ascent and the descent; for each character its advance,
// its ink's left column and top row from the pen on the baseline, its width
// and height, and each row's runs of ink (how many, then for each run the
// gap before it and its length; or kLetterRowAgain for a row the same as the
// one above; or kLetterRowShifted for a row of as many runs as the one above
// whose ends moved by at most kLetterLargestShift, then one digit a run for
// its ends' moves); then how many pairs of characters stand apart other than by
// their advances, and for each the two characters' places and the
// difference.
extern const char* const kLetterTables[kLargestLetters];

inline constexpr int kLetterRowAgain = -1;
inline constexpr int kLetterRowShifted = -2;
// A shifted run's digit is (first's move + kLetterLargestShift) * kLetterShifts + (end's move + kLetterLargestShift):
// outlines move little from a row to the next, and so many small digits pack well.
inline constexpr int kLetterLargestShift = 3;
inline constexpr int kLetterShifts = 2 * kLetterLargestShift + 1;

// A number is written as digits of base kLetterBase, the lowest first, all
// but the last one shifted by kLetterBase; signed numbers are zigzagged,
// 0, -1, 1, -2, ... as 0, 1, 2, 3, ... Digits are the printable characters
// from '#' on, skipping '?' and the backslash, so that a table is a plain
// string with no escape and no trigraph.
inline constexpr int kLetterBase = 45;

constexpr char LetterDigit(int digit) {
  int c = '#' + digit;
  if (c >= '?') ++c;
  if (c >= '\\') ++c;
  return static_cast<char>(c);
}

constexpr int LetterDigitValue(char c) { return c - '#' - (c > '?' ? 1 : 0) - (c > '\\' ? 1 : 0); }

static_assert(LetterDigit(2 * kLetterBase - 1) == '~' && LetterDigitValue('~') == 2 * kLetterBase - 1);
static_assert(kLetterShifts * kLetterShifts <= 2 * kLetterBase, "a shifted run's moves fit one digit");

}  // namespace trajectoire
