#include "data_export/column_headings.h"

#include <QCoreApplication>

namespace trajectoire {
namespace {

QString Unit(Column column) {
  switch (column) {
    case Column::Time:
      return QCoreApplication::translate("ColumnHeadings", "s");
    case Column::BallVx:
    case Column::BallVy:
      return QCoreApplication::translate("ColumnHeadings", "units/s");
    default:
      return QCoreApplication::translate("ColumnHeadings", "units");
  }
}

}  // namespace

QString QuantityName(Column column) {
  switch (column) {
    case Column::Time:
      return QCoreApplication::translate("ColumnHeadings", "t");
    case Column::BallX:
      return QCoreApplication::translate("ColumnHeadings", "ball x");
    case Column::BallHeight:
      return QCoreApplication::translate("ColumnHeadings", "ball height");
    case Column::CartX:
      return QCoreApplication::translate("ColumnHeadings", "cart x");
    case Column::ReferenceX:
      return QCoreApplication::translate("ColumnHeadings", "reference ball x");
    case Column::ReferenceHeight:
      return QCoreApplication::translate("ColumnHeadings", "reference ball height");
    case Column::BallVx:
      return QCoreApplication::translate("ColumnHeadings", "ball vx");
    case Column::BallVy:
      return QCoreApplication::translate("ColumnHeadings", "ball vy");
  }
  return {};
}

QString ColumnHeading(Column column, ViewFrame view) {
  const QString pattern = view == ViewFrame::Cart && column != Column::Time
                              ? QCoreApplication::translate("ColumnHeadings", "%1 seen from the cart (%2)")
                              : QCoreApplication::translate("ColumnHeadings", "%1 (%2)");
  return pattern.arg(QuantityName(column), Unit(column));
}

ExperimentHeadings ExperimentColumnHeadings() {
  return {QCoreApplication::translate("ColumnHeadings", "cart speed at the throw (units/s)").toStdString(),
          QCoreApplication::translate("ColumnHeadings", "throw speed (units/s)").toStdString(),
          QCoreApplication::translate("ColumnHeadings", "gravity (units/s²)").toStdString(),
          QCoreApplication::translate("ColumnHeadings", "cart acceleration (units/s²)").toStdString()};
}

ColumnHeadings ColumnHeadingsSeenFrom(ViewFrame view) {
  ColumnHeadings headings;
  for (int column = 0; column < kColumnCount; ++column) {
    headings[column] = ColumnHeading(static_cast<Column>(column), view).toStdString();
  }
  return headings;
}

}  // namespace trajectoire
