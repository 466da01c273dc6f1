#include "web/page_data.h"

#include <algorithm>
#include <span>

#include "lesson/frame_of_reference.h"
#include "sample_data/delimited_text.h"
#include "sample_data/sample_rows.h"

namespace trajectoire {

bool PageData::Follow(const SampleLists& samples, ViewFrame view) {
  std::vector<SampleRow> rows = SampleRows(samples, FrameOfReference(view));
  const bool changed =
      rows != rows_ || view != view_ || samples.numbers.DecimalSeparator() != numbers_.DecimalSeparator();
  if (!changed) return false;
  rows_ = std::move(rows);
  view_ = view;
  numbers_ = samples.numbers;
  values_.clear();
  for (const SampleRow& row : rows_) values_.insert(values_.end(), row.values.begin(), row.values.end());
  return true;
}

std::string PageData::Cells() const {
  std::string cells;
  for (const SampleRow& row : rows_) {
    for (int column = 0; column < kColumnCount; ++column) {
      if (column > 0) cells += '\t';
      cells += numbers_.FromSingle(row.values[column]);
    }
    cells += '\n';
  }
  return cells;
}

std::string PageData::Csv(std::string_view headings) const {
  return CsvText(rows_, HeadingsFromLines(headings), numbers_);
}

std::string PageData::TabSeparated(std::string_view headings, int first, int last) const {
  std::span<const SampleRow> rows = rows_;
  if (first <= last && first >= 0 && first < RowCount()) {
    rows = rows.subspan(first, std::min(last, RowCount() - 1) - first + 1);
  }
  return TabSeparatedText(rows, HeadingsFromLines(headings), numbers_);
}

ColumnHeadings HeadingsFromLines(std::string_view lines) {
  ColumnHeadings headings;
  for (std::string& heading : headings) {
    const auto end = lines.find('\n');
    heading = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
  }
  return headings;
}

}  // namespace trajectoire
