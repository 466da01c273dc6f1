#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "experiment/experiment_values.h"
#include "lesson/lesson_tools.h"

namespace trajectoire {

// Plays a whole run into an animated GIF on a thread of its own, so that the
// window stays responsive and a run on screen goes on meanwhile: the export
// has its own motion, samples and surface and touches nothing of the window.
class AnimationExporter final : public QObject {
  Q_OBJECT

 public:
  using Bytes = std::vector<std::uint8_t>;

  explicit AnimationExporter(QObject* parent);
  // Cancels an export in progress and waits for its thread.
  ~AnimationExporter() override;

  bool Busy() const { return thread_ != nullptr; }
  // Starts an export of a run at `stepsPerSecond` with the lesson's `tools`,
  // playing `experiment`; does nothing while one is going on.
  void Start(int stepsPerSecond, const LessonTools& tools, const ExperimentValues& experiment = {});
  // Ends the export in progress at its next step; it then finishes with nothing.
  void Cancel() { cancelled_ = true; }

 signals:
  // How far the export has got, in steps of the run; sent a few hundred times at most.
  void Progress(int stepsDone, int stepCount);
  // The GIF's bytes, or nothing when it was cancelled.
  void Finished(std::optional<trajectoire::AnimationExporter::Bytes> bytes);

 private:
  void Done();

  std::unique_ptr<QThread> thread_;
  std::atomic<bool> cancelled_ = false;
  std::optional<Bytes> result_;
};

}  // namespace trajectoire
