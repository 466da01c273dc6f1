/*
 * Checks how StepPacer::NextDue places the next step after a step that started late, for a 10 ms
 * slot due at 1 s.
 */
#include "main_window/step_pacer.h"

#include <gtest/gtest.h>

namespace trajectoire::testing {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

struct PaceCase {
  const char* what;
  microseconds late;  // how long after it was due the step started
  microseconds expectedNextAfterDue;
};

// A step 0.9 ms late keeps the next one at due + 10 ms. A step 15 ms late puts the next one 10 ms
// after its start, at 25 ms, not at the 20 ms slot it passed.
TEST(StepPacerTest, KeepsStepsOnTheirGridButDoesNotMakeUpForAnOverrun) {
  const PaceCase cases[] = {
      {"on time", microseconds(0), microseconds(10000)},
      {"timer jitter", microseconds(900), microseconds(10000)},
      {"overran by a slot and a half", microseconds(15000), microseconds(25000)},
      {"overran by far", microseconds(40000), microseconds(50000)},
  };
  const StepPacer::Clock::time_point due{milliseconds(1000)};
  for (const PaceCase& c : cases) {
    EXPECT_EQ(StepPacer::NextDue(due, due + c.late, milliseconds(10)) - due, c.expectedNextAfterDue) << c.what;
  }
}

}  // namespace
}  // namespace trajectoire::testing
