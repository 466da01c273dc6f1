#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "experiment/number_text.h"
#include "sample_data/sample_row.h"

namespace trajectoire {

// The samples shown, for a table: one row a second, one column a quantity,
// the headings with their units, the numbers as the Sample lists write them.
// The CSV and the clipboard read the same rows from it.
class SampleTableModel final : public QAbstractTableModel {
 public:
  explicit SampleTableModel(QObject* parent);

  // Rows that only add to those shown are inserted; anything else shows afresh.
  void Show(std::vector<SampleRow> rows, ColumnHeadings headings, NumberText numbers);

  const std::vector<SampleRow>& rows() const { return rows_; }
  const ColumnHeadings& headings() const { return headings_; }
  const NumberText& numbers() const { return numbers_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  bool OnlyAddsTo(const std::vector<SampleRow>& rows) const;

  std::vector<SampleRow> rows_;
  ColumnHeadings headings_;
  NumberText numbers_;
};

}  // namespace trajectoire
