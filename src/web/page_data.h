#pragma once

#include <string>
#include <vector>

#include "experiment/experiment_values.h"
#include "experiment/sample_lists.h"
#include "lesson/lesson_tools.h"
#include "sample_data/sample_row.h"

namespace trajectoire {

// The samples as the page's table, graphs, clipboard and CSV read them: the
// rows the desktop's data window shows for the same run, in the frame shown,
// so that every one of them gives the same numbers.
class PageData {
 public:
  // Takes the rows of `samples` seen in `view` again, for a run of
  // `experiment`, and returns how many of those held before it kept: a new
  // sample keeps them all and adds its row, a new run, another frame or
  // another experiment keeps none. Only the rows after them are read.
  int Follow(const SampleLists& samples, ViewFrame view, const ExperimentValues& experiment = {});

  ViewFrame view() const { return view_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Every row's numbers, a row after the other, as floats for the graphs.
  const std::vector<float>& Values() const { return values_; }
  // The numbers of the rows from `first` on as the table writes them: a tab between them, a line a row.
  std::string Cells(int first) const;
  // The desktop's "Save as CSV" bytes, and its clipboard's text for the rows
  // `first` to `last` (all where `last` < `first`), headed in the page's
  // language; the CSV of another experiment than the lesson's says its values.
  std::string Csv() const;
  std::string TabSeparated(int first, int last) const;

 private:
  std::vector<SampleRow> rows_;
  std::vector<float> values_;
  // What each row was read from: the lists' texts and the time.
  std::vector<std::string> xs_;
  std::vector<std::string> ys_;
  std::vector<float> times_;
  NumberText numbers_;
  ViewFrame view_ = ViewFrame::Ground;
  ExperimentValues experiment_;
};

// The columns' headings seen in `view`, in the page's language, one a line.
std::string HeadingLines(ViewFrame view);

}  // namespace trajectoire
