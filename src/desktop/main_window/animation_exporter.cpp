/*
 * Runs ExportAnimation on a QThread it owns, one at a time. The thread's finished signal brings
 * Done back to this object's thread, which joins the thread, drops it and hands the result out
 * through Finished.
 */
#include "main_window/animation_exporter.h"

#include <algorithm>
#include <utility>

#include "animation_export/animation_export.h"

namespace trajectoire {
namespace {
// Progress is sent at most this many times a run, whatever its length.
constexpr int kProgressReports = 200;
}  // namespace

AnimationExporter::AnimationExporter(QObject* parent) : QObject(parent) {}

AnimationExporter::~AnimationExporter() {
  if (!thread_) return;
  cancelled_ = true;
  thread_->wait();
}

void AnimationExporter::Start(int stepsPerSecond, const LessonTools& tools, const ExperimentValues& experiment) {
  if (thread_) return;
  cancelled_ = false;
  thread_.reset(QThread::create([this, stepsPerSecond, tools, experiment] {
    result_ = ExportAnimation(stepsPerSecond, tools, experiment, [this](int done, int count) {
      // With 1000 steps the divisor is 5, so every fifth step reports, 200 times in all. Below 200
      // steps, max keeps the divisor at 1 and every step reports.
      if (done % std::max(1, count / kProgressReports) == 0) emit Progress(done, count);
      return !cancelled_;
    });
  }));
  connect(thread_.get(), &QThread::finished, this, &AnimationExporter::Done);
  thread_->start();
}

void AnimationExporter::Done() {
  thread_->wait();
  thread_.reset();
  emit Finished(std::exchange(result_, std::nullopt));
}

}  // namespace trajectoire
