#pragma once

#include <QWidget>
#include <chrono>

#include "animation/experiment.h"
#include "animation/run_controls.h"
#include "animation/sample_lists.h"
#include "animation/throw_demo.h"
#include "main_window/step_pacer.h"
#include "qt_surface/qt_drawing_surface.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace trajectoire {

class CaptionFrame;
class PictureBox;

// The program's single window: a frame with the picture, the four buttons,
// the slow-motion scroll bar and the clock. Its controls keep the object
// names of the design ("cmdRun", "HscSpeed", ...); docs/design.md maps them.
class MainWindow final : public QWidget, private RunControls {
 public:
  // The name "SAVE" writes to, in the current directory.
  static inline const QString kPictureFileName = QStringLiteral("Trajectoire.gif");
  // `stepSlot` is the least time a step of a run is shown; zero plays runs as fast as they are drawn.
  explicit MainWindow(std::chrono::milliseconds stepSlot = experiment::stepSlot);

  const QtDrawingSurface& surface() const { return surface_; }
  const SampleLists& samples() const { return samples_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectControls();
  void SetTabOrder();
  void FitToScreen();
  void DrawFirstPicture();
  void Quit();
  void Save();
  void ShowSaveError(const QString& path, const QString& reason);

  std::int16_t SpeedValue() const override;
  void SetRunEnabled(bool enabled) override;
  void ShowClock(const std::string& caption) override;
  void ShowPicture() override;
  bool DoEvents() override;

  QtDrawingSurface surface_;
  SampleLists samples_;
  ThrowDemo demo_;
  StepPacer pacer_;
  bool ending_ = false;

  CaptionFrame* frame_ = nullptr;
  PictureBox* pictureBox_ = nullptr;
  QPushButton* runButton_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QPushButton* quitButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QScrollBar* speedBar_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QLabel* clockLabel_ = nullptr;
};

}  // namespace trajectoire
