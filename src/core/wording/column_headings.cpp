/*
 * Builds the translated headings of the sample columns and of the four experiment columns. Every
 * word is looked up under the "ColumnHeadings" context. A column heading is a pattern filled with
 * the quantity's name and its unit, and the pattern changes when the view is from the cart.
 */
#include "wording/column_headings.h"

namespace trajectoire {
namespace {

// Time is in seconds and both velocities in units a second; every other column is a position in
// units.
std::string Unit(Column column, const Translator& words) {
  switch (column) {
    case Column::Time:
      return words.Translate("ColumnHeadings", "s");
    case Column::BallVx:
    case Column::BallVy:
      return words.Translate("ColumnHeadings", "units/s");
    default:
      return words.Translate("ColumnHeadings", "units");
  }
}

}  // namespace

std::string QuantityName(Column column, const Translator& words) {
  switch (column) {
    case Column::Time:
      return words.Translate("ColumnHeadings", "t");
    case Column::BallX:
      return words.Translate("ColumnHeadings", "ball x");
    case Column::BallHeight:
      return words.Translate("ColumnHeadings", "ball height");
    case Column::CartX:
      return words.Translate("ColumnHeadings", "cart x");
    case Column::ReferenceX:
      return words.Translate("ColumnHeadings", "reference ball x");
    case Column::ReferenceHeight:
      return words.Translate("ColumnHeadings", "reference ball height");
    case Column::BallVx:
      return words.Translate("ColumnHeadings", "ball vx");
    case Column::BallVy:
      return words.Translate("ColumnHeadings", "ball vy");
  }
  // Reached only for a value outside the enum's eight.
  return {};
}

std::string ColumnHeading(Column column, ViewFrame view, const Translator& words) {
  // Time is never called "seen from the cart", since t is the same in either frame.
  const std::string pattern = view == ViewFrame::Cart && column != Column::Time
                                  ? words.Translate("ColumnHeadings", "%1 seen from the cart (%2)")
                                  : words.Translate("ColumnHeadings", "%1 (%2)");
  // %1 takes the name and %2 the unit; with the words untranslated, this gives "ball x (units)" or
  // "ball x seen from the cart (units)".
  return Arg(pattern, {QuantityName(column, words), Unit(column, words)});
}

ColumnHeadings ColumnHeadingsSeenFrom(ViewFrame view, const Translator& words) {
  ColumnHeadings headings;
  // Headings follow the enum's order, so headings[i] heads a SampleRow's values[i].
  for (int column = 0; column < kColumnCount; ++column) {
    headings[column] = ColumnHeading(static_cast<Column>(column), view, words);
  }
  return headings;
}

ExperimentHeadings ExperimentColumnHeadings(const Translator& words) {
  // This order must match the values CsvText appends: cart speed, throw speed, gravity, then cart
  // acceleration.
  return {words.Translate("ColumnHeadings", "cart speed at the throw (units/s)"),
          words.Translate("ColumnHeadings", "throw speed (units/s)"),
          words.Translate("ColumnHeadings", "gravity (units/s²)"),
          words.Translate("ColumnHeadings", "cart acceleration (units/s²)")};
}

}  // namespace trajectoire
