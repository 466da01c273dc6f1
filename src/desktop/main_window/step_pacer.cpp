/*
 * Paces a run's steps on a steady clock: pending events are delivered, the rest of the slot is
 * slept in a private event loop that a single-shot timer quits, and the next due time is set.
 */
#include "main_window/step_pacer.h"

#include <QCoreApplication>

#include "run/step_pace.h"

namespace trajectoire {

StepPacer::StepPacer(std::chrono::milliseconds slot) : slot_(slot) {
  slotTimer_.setSingleShot(true);
  slotTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&slotTimer_, &QTimer::timeout, &waiting_, &QEventLoop::quit);
}

void StepPacer::Restart() { due_ = Clock::now(); }

void StepPacer::DeliverEventsUntilDue() {
  QCoreApplication::processEvents();
  if (slot_.count() == 0) return;
  // Rounded up, so the wait never ends early: 2.3 ms left waits 3 ms.
  const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(due_ - Clock::now());
  if (remaining.count() > 0) {
    slotTimer_.start(remaining);
    waiting_.exec();
    slotTimer_.stop();
  }
  due_ = NextDue(due_, Clock::now(), slot_);
}

void StepPacer::WaitForEvents() {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Restart();
}

StepPacer::Clock::time_point StepPacer::NextDue(Clock::time_point due, Clock::time_point start,
                                                std::chrono::milliseconds slot) {
  return NextStepDue(due, start, slot);
}

}  // namespace trajectoire
