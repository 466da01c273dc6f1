#pragma once

#include <QString>

#include "lesson/lesson_tools.h"
#include "sample_data/delimited_text.h"
#include "sample_data/sample_row.h"

namespace trajectoire {

// The name of a column's quantity in the user's language, without its unit: "ball x".
QString QuantityName(Column column);

// A column's heading in the user's language, with its unit; seen from the
// cart, every quantity but the time says so: "ball x seen from the cart (units)".
QString ColumnHeading(Column column, ViewFrame view);
ColumnHeadings ColumnHeadingsSeenFrom(ViewFrame view);

// The headings of the experiment's four values, in a CSV of a run that did not play the lesson's.
ExperimentHeadings ExperimentColumnHeadings();

}  // namespace trajectoire
