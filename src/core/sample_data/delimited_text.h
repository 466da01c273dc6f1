#pragma once

#include <span>
#include <string>

#include "experiment/experiment_values.h"
#include "experiment/number_text.h"
#include "sample_data/sample_row.h"

namespace trajectoire {

// The rows as a spreadsheet reads them: the headings on one line, then one
// line a row, numbers written by `numbers` as the Sample lists hold them.
// A field that holds the separator, a quote or a line end is quoted.

// CSV: fields separated by ';' where the decimal separator is a comma, by ',' otherwise.
std::string CsvText(std::span<const SampleRow> rows, const ColumnHeadings& headings, const NumberText& numbers);
// The same, for a run whose experiment was not the lesson's: four more
// columns, the experiment's values under `experimentHeadings`, the same on
// every line, so that a spreadsheet or a data frame reads the file in one
// step, as a rectangle. The lesson's run gives the eight columns alone.
using ExperimentHeadings = std::array<std::string, 4>;
std::string CsvText(std::span<const SampleRow> rows, const ColumnHeadings& headings, const NumberText& numbers,
                    const ExperimentValues& experiment, const ExperimentHeadings& experimentHeadings);
// Fields separated by tabs, as spreadsheets paste columns from the clipboard.
std::string TabSeparatedText(std::span<const SampleRow> rows, const ColumnHeadings& headings,
                             const NumberText& numbers);

}  // namespace trajectoire
