#pragma once

#include <QWidget>
#include <chrono>

#include "experiment/experiment.h"
#include "experiment/sample_lists.h"
#include "lesson/lesson_scene.h"
#include "lesson/lesson_tools.h"
#include "main_window/frame_zoom.h"
#include "main_window/window_run_controls.h"
#include "main_window/zoomed_layout.h"
#include "qt_surface/qt_drawing_surface.h"
#include "run/throw_demo.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace trajectoire {

class AnimationExportProgress;
class CaptionFrame;
class DataWindow;
class ExperimentPanel;
class FocusMark;
class LessonControls;
class PictureBox;

// The program's single window: a frame with the picture, the four buttons,
// the slow-motion scroll bar and the clock. Its controls keep the object
// names of the design ("cmdRun", "HscSpeed", ...); docs/design.md maps them.
// The frame can be zoomed as a whole, fonts and picture with it; the run and
// the saved picture never depend on the zoom.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  // The name "SAVE" writes to, in the current directory.
  static inline const QString kPictureFileName = QStringLiteral("Trajectoire.gif");
  // `stepSlot` is the least time a step of a run is shown; zero plays runs as
  // fast as they are drawn. The lesson's `tools` are on from the start.
  explicit MainWindow(std::chrono::milliseconds stepSlot = experiment::stepSlot, const LessonTools& tools = {},
                      const ExperimentValues& experimentValues = {});

  QtDrawingSurface& surface() { return surface_; }
  const SampleLists& samples() const { return samples_; }
  const LessonTools& tools() const { return scene_.tools(); }
  // The experiment the next run plays, as the speed is taken: at "RUN".
  const ExperimentValues& NextExperiment() const { return demo_.NextExperiment(); }
  void SetExperiment(const ExperimentValues& values) { demo_.SetExperiment(values); }
  double zoom() const { return zoom_.zoom(); }
  // Lays the frame out `zoom` times its laid-out size, fonts and picture included.
  void SetZoom(double zoom);
  // F11: the frame as large as the screen allows, or back to its start size.
  void ToggleFitToScreen();
  // The picture as last drawn, at its laid-out size: what "SAVE" writes.
  Picture PictureAtLaidOutSize() const;
  // T: the samples as data, in a window of their own, opened or closed.
  void ToggleDataWindow();
  // E: the experiment's values, in a small window of their own, opened or closed.
  void ToggleExperimentPanel();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CoverScreen(const QRect& screenGeometry);
  void CreateControls();
  void ConnectControls();
  void CreateActions();
  void DescribeForScreenReaders();
  void SetTabOrder();
  double FitZoom() const { return FitZoom(size()); }
  double FitZoom(QSize window) const;
  // Lays the frame out at `frameZoom` and draws the picture again for that size.
  void ZoomFrame(FrameZoom frameZoom);
  void PlaceFrame();
  void RedrawPicture();
  void Quit();
  void Save();
  void FollowSamples();

  QtDrawingSurface surface_;
  SampleLists samples_;
  // The lesson's tools, one value, and the run drawn and told with them.
  LessonScene scene_;
  WindowRunControls runControls_;
  ThrowDemo demo_;
  FrameZoom zoom_ = FrameZoom::Chosen(1);
  ZoomedLayout layout_;

  CaptionFrame* frame_ = nullptr;
  PictureBox* pictureBox_ = nullptr;
  QPushButton* runButton_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QPushButton* quitButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QScrollBar* speedBar_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QLabel* clockLabel_ = nullptr;
  FocusMark* focusMark_ = nullptr;
  LessonControls* lessonControls_ = nullptr;
  AnimationExportProgress* animationExport_ = nullptr;
  DataWindow* dataWindow_ = nullptr;
  ExperimentPanel* experimentPanel_ = nullptr;
};

}  // namespace trajectoire
