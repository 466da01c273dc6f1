/*
 * Runs the whole experiment at the given speed and maps its samples into the chosen frame. It then
 * writes them as CSV, with headings in the installed language, the way DataWindow::Follow turns
 * samples into rows.
 */
#include "data_export/data_export.h"

#include "data_export/column_headings.h"
#include "sample_data/delimited_text.h"
#include "sample_data/sample_rows.h"
#include "sample_data/samples_of_run.h"

namespace trajectoire {

std::string ExportData(int stepsPerSecond, ViewFrame view, const NumberText& numbers,
                       const ExperimentValues& experiment) {
  const SampleLists samples = SamplesOfRun(stepsPerSecond, numbers, experiment);
  const FrameOfReference frame(view, experiment);
  return CsvText(SampleRows(samples, frame), ColumnHeadingsSeenFrom(view), numbers, experiment,
                 ExperimentColumnHeadings());
}

}  // namespace trajectoire
