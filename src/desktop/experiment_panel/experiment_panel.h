#pragma once

#include <QWidget>
#include <array>

#include "experiment/experiment_values.h"

class QDoubleSpinBox;
class QSlider;
class QPushButton;

namespace trajectoire {

// E: the experiment's four values in a small window of its own beside the
// picture, each as a spin box and a slider with its unit, in the range a
// classroom may set it in, and a button back to the lesson's values. A value
// out of range cannot be entered. The values apply from the next "RUN", as
// the slow-motion scroll bar's does: the panel says each change at once.
class ExperimentPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit ExperimentPanel(QWidget* parent);

  ExperimentValues Values() const;
  void SetValues(const ExperimentValues& values);
  // Opens beside `frame`, right of it where the screen has room, else left of it, the first time only.
  void PlaceBeside(const QRect& frame);

 signals:
  void ValuesChanged(const trajectoire::ExperimentValues& values);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Row {
    QDoubleSpinBox* spin = nullptr;
    QSlider* slider = nullptr;
  };
  void Changed();

  std::array<Row, 4> rows_{};
  QPushButton* lessonButton_ = nullptr;
  bool placed_ = false;
  bool setting_ = false;  // while the boxes are set together, one change is said once
};

}  // namespace trajectoire
