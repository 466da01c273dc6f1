#pragma once

#include <string>

#include "lesson/lesson_tools.h"
#include "sample_data/delimited_text.h"
#include "sample_data/sample_row.h"
#include "wording/translator.h"

namespace trajectoire {

// The name of a column's quantity in the language of `words`, without its unit: "ball x".
std::string QuantityName(Column column, const Translator& words);

// A column's heading with its unit; seen from the cart, every quantity but
// the time says so: "ball x seen from the cart (units)".
std::string ColumnHeading(Column column, ViewFrame view, const Translator& words);
ColumnHeadings ColumnHeadingsSeenFrom(ViewFrame view, const Translator& words);

// The headings of the experiment's four values, in a CSV of a run that did not play the lesson's.
ExperimentHeadings ExperimentColumnHeadings(const Translator& words);

}  // namespace trajectoire
