#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <vector>

#include "experiment/experiment_values.h"
#include "lesson/lesson_tools.h"

class QProgressDialog;
class QWidget;

namespace trajectoire {

class AnimationExporter;

// Ctrl+E: the whole throw played off screen into "Trajectoire-animation.gif",
// on a thread of its own while the window and a run on it go on, its progress
// shown in a window that can cancel it, and a failure said in a message.
class AnimationExportProgress final : public QObject {
  Q_OBJECT

 public:
  explicit AnimationExportProgress(QWidget* window);

  // Starts an export at `stepsPerSecond` with the lesson's `tools`; does
  // nothing while one is going on. A place that cannot be written is told
  // before the work, and the write checks it again.
  void Start(int stepsPerSecond, const LessonTools& tools, const ExperimentValues& experiment = {});

 private:
  void Write(const std::optional<std::vector<std::uint8_t>>& bytes);

  QWidget* window_;
  AnimationExporter* exporter_;
  QPointer<QProgressDialog> progress_;
};

}  // namespace trajectoire
