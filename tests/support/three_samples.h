#pragma once

#include "experiment/sample_lists.h"

namespace trajectoire::testing {

// The first three seconds of a trail, as a run at 100 samples them.
inline SampleLists ThreeSamples() {
  SampleLists samples;
  samples.Append(0, 50, 55);
  samples.Append(1, 90, 130.2f);
  samples.Append(2, 130, 195.4f);
  return samples;
}

}  // namespace trajectoire::testing
