/*
 * Keeps the page's copy of a run's sample rows in step with the sample lists, redoing only the
 * rows after the ones that still match. Follow compares each held row's x text, y text and time
 * with the lists, truncates every per-row vector to the matching prefix and appends the rest.
 * Cells, Csv and TabSeparated then read rows_, numbers_, view_ and experiment_ as Follow last set
 * them, so they lag the lists until Follow is called again.
 */
#include "web/page_data.h"

#include <algorithm>
#include <span>

#include "lesson/frame_of_reference.h"
#include "sample_data/delimited_text.h"
#include "sample_data/sample_rows.h"
#include "web/words/page_words.h"
#include "wording/column_headings.h"

namespace trajectoire {

int PageData::Follow(const SampleLists& samples, ViewFrame view, const ExperimentValues& experiment) {
  const int count = samples.lstX.ListCount();
  int kept = 0;
  // Rows can only be kept when the frame, the experiment and the decimal separator are all
  // unchanged, since any of them changes every row's numbers or text; otherwise kept stays 0 and
  // every row is made again.
  if (view == view_ && experiment == experiment_ && samples.numbers.DecimalSeparator() == numbers_.DecimalSeparator()) {
    const int held = std::min(count, RowCount());
    // Stops at the first sample whose texts or time differ. Example: 10 rows held, 12 samples, the
    // first 10 equal: kept is 10, two rows are appended and 10 is returned.
    while (kept < held && samples.lstX.List(kept) == xs_[kept] && samples.lstY.List(kept) == ys_[kept] &&
           samples.T(kept) == times_[kept]) {
      ++kept;
    }
  }
  view_ = view;
  experiment_ = experiment;
  numbers_ = samples.numbers;
  rows_.resize(kept);
  xs_.resize(kept);
  ys_.resize(kept);
  times_.resize(kept);
  for (const SampleRow& row : SampleRows(samples, FrameOfReference(view, experiment), kept)) rows_.push_back(row);
  for (int index = kept; index < count; ++index) {
    xs_.push_back(samples.lstX.List(index));
    ys_.push_back(samples.lstY.List(index));
    times_.push_back(samples.T(index));
  }
  // values_ holds kColumnCount floats per row, so cutting it to kept rows drops exactly the stale
  // rows' numbers before the new rows' numbers are appended.
  values_.resize(static_cast<std::size_t>(kept) * kColumnCount);
  for (int index = kept; index < count; ++index) {
    values_.insert(values_.end(), rows_[index].values.begin(), rows_[index].values.end());
  }
  return kept;
}

std::string PageData::Cells(int first) const {
  std::string cells;
  // A negative first starts at row 0; a first at or past RowCount gives an empty string.
  for (int index = std::max(first, 0); index < RowCount(); ++index) {
    for (int column = 0; column < kColumnCount; ++column) {
      if (column > 0) cells += '\t';
      cells += numbers_.FromSingle(rows_[index].values[column]);
    }
    cells += '\n';
  }
  return cells;
}

std::string PageData::Csv() const {
  return CsvText(rows_, ColumnHeadingsSeenFrom(view_, PageWords()), numbers_, experiment_,
                 ExperimentColumnHeadings(PageWords()));
}

std::string PageData::TabSeparated(int first, int last) const {
  std::span<const SampleRow> rows = rows_;
  // Any other range (first after last, negative, or past the rows) leaves all rows; last is
  // clamped to the final row. Example: 5 rows, first 2, last 9: subspan(2, 3) gives rows 2 to 4.
  if (first <= last && first >= 0 && first < RowCount()) {
    rows = rows.subspan(first, std::min(last, RowCount() - 1) - first + 1);
  }
  return TabSeparatedText(rows, ColumnHeadingsSeenFrom(view_, PageWords()), numbers_);
}

std::string HeadingLines(ViewFrame view) {
  std::string lines;
  for (const std::string& heading : ColumnHeadingsSeenFrom(view, PageWords())) lines += heading + '\n';
  return lines;
}

}  // namespace trajectoire
