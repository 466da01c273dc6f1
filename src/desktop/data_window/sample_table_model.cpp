#include "data_window/sample_table_model.h"

#include <algorithm>

namespace trajectoire {
namespace {

// The longest line of a heading in the table, in characters, where it has spaces to break at.
constexpr int kHeadingLineLength = 16;

// Words on lines of at most kHeadingLineLength characters, where spaces allow.
QStringList Wrapped(const QString& text) {
  QStringList lines;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && lines.last().size() + 1 + word.size() <= kHeadingLineLength) {
      lines.last() += ' ' + word;
    } else {
      lines.append(word);
    }
  }
  return lines;
}

// A heading on a few short lines, the unit starting a line of its own, so
// that the columns stay narrow: "reference ball\nheight\n(units)".
QString WrappedHeading(const QString& heading) {
  const auto unitAt = heading.lastIndexOf(QStringLiteral(" ("));
  if (unitAt < 0) return Wrapped(heading).join('\n');
  return (Wrapped(heading.left(unitAt)) + Wrapped(heading.mid(unitAt + 1))).join('\n');
}

}  // namespace

SampleTableModel::SampleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SampleTableModel::Show(std::vector<SampleRow> rows, ColumnHeadings headings, NumberText numbers) {
  if (headings != headings_ || numbers.DecimalSeparator() != numbers_.DecimalSeparator() || !OnlyAddsTo(rows)) {
    beginResetModel();
    rows_ = std::move(rows);
    headings_ = std::move(headings);
    numbers_ = std::move(numbers);
    endResetModel();
    return;
  }
  if (rows.size() == rows_.size()) return;
  beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows.size()) - 1);
  rows_ = std::move(rows);
  endInsertRows();
}

bool SampleTableModel::OnlyAddsTo(const std::vector<SampleRow>& rows) const {
  return rows.size() >= rows_.size() && std::equal(rows_.begin(), rows_.end(), rows.begin());
}

int SampleTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SampleTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant SampleTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const float value = rows_.at(index.row()).values.at(index.column());
  return QString::fromStdString(numbers_.FromSingle(value));
}

QVariant SampleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return WrappedHeading(QString::fromStdString(headings_.at(section)));
}

}  // namespace trajectoire
