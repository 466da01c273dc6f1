/*
 * Calls the wording functions in the installed language, fetching InstalledWords() at each call,
 * and turns their std::string results into QString for the Qt side.
 */
#include "data_export/column_headings.h"

#include "language/installed_words.h"
#include "wording/column_headings.h"

namespace trajectoire {

QString QuantityName(Column column) { return QString::fromStdString(QuantityName(column, InstalledWords())); }

QString ColumnHeading(Column column, ViewFrame view) {
  return QString::fromStdString(ColumnHeading(column, view, InstalledWords()));
}

ColumnHeadings ColumnHeadingsSeenFrom(ViewFrame view) { return ColumnHeadingsSeenFrom(view, InstalledWords()); }

ExperimentHeadings ExperimentColumnHeadings() { return ExperimentColumnHeadings(InstalledWords()); }

}  // namespace trajectoire
