#pragma once

#include <string>

#include "experiment/experiment_values.h"
#include "experiment/number_text.h"
#include "lesson/lesson_tools.h"

namespace trajectoire {

// The name the data window's "Save as CSV" starts on, in the current directory.
inline constexpr const char* kDataFileName = "Trajectoire.csv";

// The CSV of a whole run at `stepsPerSecond` seen in `view`, its numbers
// written by `numbers`: the bytes the data window saves after that run.
// Throws std::invalid_argument for a speed the scroll bar does not have.
// The run plays `experiment`.
std::string ExportData(int stepsPerSecond, ViewFrame view, const NumberText& numbers,
                       const ExperimentValues& experiment = {});

}  // namespace trajectoire
