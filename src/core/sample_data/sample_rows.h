#pragma once

#include <vector>

#include "experiment/sample_lists.h"
#include "lesson/frame_of_reference.h"
#include "sample_data/sample_row.h"

namespace trajectoire {

// The samples of a run as rows of numbers, one a simulated second, seen in
// `frame`. Each row is one instant: t is when its sample was taken, by the
// run's clock, a little after the whole second. Positions are read back from
// the lists' texts, so they are the numbers the trail is drawn at; the
// reference ball stands at the first sample's x, as the trail draws it.
// Velocities come from the throw's numbers at the row's t. Every number is
// the one its text, at most 7 significant digits, reads back as. From `first`
// on, the rows of the samples from that one: a view that has the others need
// not read them again at every sample.
std::vector<SampleRow> SampleRows(const SampleLists& samples, const FrameOfReference& frame, int first = 0);

}  // namespace trajectoire
