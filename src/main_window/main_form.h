#pragma once

#include <QWidget>
#include <chrono>

#include "qt_drawing_surface.h"
#include "run_controls.h"
#include "sample_lists.h"
#include "step_pacer.h"
#include "throw_demo.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace trajectoire {

class CaptionFrame;
class PictureBox;

// The program's single window: a frame with the picture, the four buttons,
// the slow-motion scroll bar and the clock.
class MainForm final : public QWidget, private RunControls {
 public:
  // The name "SAVE" writes to, in the current directory.
  static inline const QString kPictureFileName = QStringLiteral("Trajectoire.gif");
  // Each time step lasts at least this long, so that at 100 steps per
  // simulated second the throw plays in real time.
  static constexpr std::chrono::milliseconds kStepSlot{10};

  explicit MainForm(std::chrono::milliseconds stepSlot = kStepSlot);

  const QtDrawingSurface& surface() const { return surface_; }
  const SampleLists& samples() const { return samples_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void Form_Load();
  void Command1_Click();
  void cmdSave_Click();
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

  CaptionFrame* MainFrame = nullptr;
  PictureBox* MainPicture = nullptr;
  QPushButton* cmdRun = nullptr;
  QPushButton* cmdStop = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* cmdSave = nullptr;
  QScrollBar* HscSpeed = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblClock = nullptr;
};

}  // namespace trajectoire
