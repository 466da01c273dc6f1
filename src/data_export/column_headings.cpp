/*
 * Builds the headings for the table and the CSV from each column's quantity name and unit, both
 * translated in the "ColumnHeadings" context; in the cart's frame, every column but time gets
 * "seen from the cart".
 */
#include "data_export/column_headings.h"

#include <QCoreApplication>

namespace trajectoire {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ColumnHeadings", text); }

QString Unit(Column column) {
  switch (column) {
    case Column::Time:
      return Tr("s");
    case Column::BallVx:
    case Column::BallVy:
      return Tr("units/s");
    // Every column but time and the two velocities is a position, in units.
    default:
      return Tr("units");
  }
}

}  // namespace

QString QuantityName(Column column) {
  switch (column) {
    case Column::Time:
      return Tr("t");
    case Column::BallX:
      return Tr("ball x");
    case Column::BallHeight:
      return Tr("ball height");
    case Column::CartX:
      return Tr("cart x");
    case Column::ReferenceX:
      return Tr("reference ball x");
    case Column::ReferenceHeight:
      return Tr("reference ball height");
    case Column::BallVx:
      return Tr("ball vx");
    case Column::BallVy:
      return Tr("ball vy");
  }
  // Reached only for a value outside Column's enumerators; it gives an empty name.
  return {};
}

QString ColumnHeading(Column column, ViewFrame view) {
  const QString pattern =
      view == ViewFrame::Cart && column != Column::Time ? Tr("%1 seen from the cart (%2)") : Tr("%1 (%2)");
  return pattern.arg(QuantityName(column), Unit(column));
}

ColumnHeadings ColumnHeadingsSeenFrom(ViewFrame view) {
  ColumnHeadings headings;
  // Casts indexes 0 to kColumnCount - 1 to Column, so each enumerator's value must be its column's
  // position.
  for (int column = 0; column < kColumnCount; ++column) {
    headings[column] = ColumnHeading(static_cast<Column>(column), view).toStdString();
  }
  return headings;
}

}  // namespace trajectoire
