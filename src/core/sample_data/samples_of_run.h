#pragma once

#include "experiment/experiment_values.h"
#include "experiment/number_text.h"
#include "experiment/sample_lists.h"

namespace trajectoire {

// The Sample lists a whole run at `stepsPerSecond` leaves, as "RUN" fills
// them, written with `numbers`; worked out without drawing, in a few
// milliseconds. Throws std::invalid_argument for a speed the scroll bar does not have.
SampleLists SamplesOfRun(int stepsPerSecond, const NumberText& numbers, const ExperimentValues& experiment = {});

}  // namespace trajectoire
