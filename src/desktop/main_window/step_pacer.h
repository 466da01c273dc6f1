#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace trajectoire {

// Gives each time step of a run a slot of wall-clock time, so the throw
// plays at the same pace on every machine. The rest of a slot is spent in
// the event loop, asleep until an event comes or the slot is over.
class StepPacer {
 public:
  using Clock = std::chrono::steady_clock;

  // A zero slot delivers the pending events and never waits.
  explicit StepPacer(std::chrono::milliseconds slot);

  // Makes the next step due at once.
  void Restart();
  // Delivers events until the step that is due may start.
  void DeliverEventsUntilDue();
  // For a held run: sleeps until events come and delivers them. The pace
  // starts over: the next step is due at once, the one after a slot later.
  void WaitForEvents();

  // When the step after one that starts at `start` is due. Lateness below a
  // jitter keeps the steps on their grid; a step that overran its slot is
  // not made up for: the grid moves on from where it started.
  static Clock::time_point NextDue(Clock::time_point due, Clock::time_point start, std::chrono::milliseconds slot);

 private:
  std::chrono::milliseconds slot_;
  Clock::time_point due_;
  QEventLoop waiting_;
  QTimer slotTimer_;
};

}  // namespace trajectoire
