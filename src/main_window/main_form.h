#pragma once

#include <QWidget>

#include "qt_drawing_surface.h"
#include "sample_lists.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace trajectoire {

class CaptionFrame;
class PictureBox;

// The program's single window: a frame with the picture, the four buttons,
// the slow-motion scroll bar and the clock.
class MainForm final : public QWidget {
 public:
  // The name "SAVE" writes to, in the current directory.
  static inline const QString kPictureFileName = QStringLiteral("Trajectoire.gif");

  MainForm();

  const QtDrawingSurface& surface() const { return surface_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void Form_Load();
  void Command1_Click();
  void cmdSave_Click();
  void ShowSaveError(const QString& reason);

  QtDrawingSurface surface_;
  SampleLists samples_;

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
