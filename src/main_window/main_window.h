#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "animation/experiment.h"
#include "animation/run_controls.h"
#include "animation/sample_lists.h"
#include "animation/throw_demo.h"
#include "lesson/lesson_scene.h"
#include "lesson/lesson_tools.h"
#include "main_window/frame_zoom.h"
#include "main_window/step_pacer.h"
#include "main_window/twips.h"
#include "picture_files/write_failure.h"
#include "qt_surface/qt_drawing_surface.h"

class QLabel;
class QProgressDialog;
class QPushButton;
class QScrollBar;

namespace trajectoire {

class AnimationExporter;
class CaptionFrame;
class DataWindow;
class FocusMark;
class LessonControls;
class PictureBox;

// The program's single window: a frame with the picture, the four buttons,
// the slow-motion scroll bar and the clock. Its controls keep the object
// names of the design ("cmdRun", "HscSpeed", ...); docs/design.md maps them.
// The frame can be zoomed as a whole, fonts and picture with it; the run and
// the saved picture never depend on the zoom.
class MainWindow final : public QWidget, private RunControls {
  Q_OBJECT

 public:
  // The name "SAVE" writes to, in the current directory.
  static inline const QString kPictureFileName = QStringLiteral("Trajectoire.gif");
  // `stepSlot` is the least time a step of a run is shown; zero plays runs as
  // fast as they are drawn. The lesson's `tools` are on from the start.
  explicit MainWindow(std::chrono::milliseconds stepSlot = experiment::stepSlot, const LessonTools& tools = {});

  QtDrawingSurface& surface() { return surface_; }
  const SampleLists& samples() const { return samples_; }
  const LessonTools& tools() const { return scene_.tools(); }
  double zoom() const { return zoom_.zoom(); }
  // Lays the frame out `zoom` times its laid-out size, fonts and picture included.
  void SetZoom(double zoom);
  // F11: the frame as large as the screen allows, or back to its start size.
  void ToggleFitToScreen();
  // The picture as last drawn, at its laid-out size: what "SAVE" writes.
  Picture PictureAtLaidOutSize() const;
  // T: the samples as data, in a window of their own, opened or closed.
  void ToggleDataWindow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A control's place in the layout and its font's size in points, if it has a font of its own.
  struct LaidOut {
    QWidget* control;
    TwipsBox box;
    double points;
  };

  void CoverScreen(const QRect& screenGeometry);
  template <typename Control>
  Control* Lay(Control* control, const char* name, TwipsBox box, double points = 0);
  void CreateControls();
  void ConnectControls();
  void CreateActions();
  void DescribeForScreenReaders();
  void SetTabOrder();
  double FitZoom() const { return FitZoom(size()); }
  double FitZoom(QSize window) const;
  void Apply(FrameZoom frameZoom);
  void PlaceFrame();
  void RedrawPicture();
  void Quit();
  void Save();
  void ExportAnimation();
  void WriteAnimation(const std::optional<std::vector<std::uint8_t>>& bytes);
  // Says that `fileName` could not be written, in `sentence` with "%1" for its full path, and why;
  // the program goes on.
  void ShowWriteError(const QString& sentence, const QString& fileName, const WriteFailure& reason);
  void FollowSamples();

  std::int16_t SpeedValue() const override;
  void SetRunEnabled(bool enabled) override;
  void ShowClock(const std::string& caption) override;
  void DescribePicture(const PictureDescription& description) override;
  void ShowPicture() override;
  bool DoEvents() override;
  bool WaitForEvents() override;

  QtDrawingSurface surface_;
  SampleLists samples_;
  // The lesson's tools, one value, and the run drawn and told with them.
  LessonScene scene_;
  ThrowDemo demo_;
  StepPacer pacer_;
  bool ending_ = false;
  // Where the focus went when a run disabled "RUN" while it had the focus.
  bool runHadFocus_ = false;
  QPointer<QWidget> focusLeftRunFor_;
  FrameZoom zoom_ = FrameZoom::Chosen(1);
  std::vector<LaidOut> laidOut_;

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
  AnimationExporter* exporter_ = nullptr;
  DataWindow* dataWindow_ = nullptr;
  QProgressDialog* exportProgress_ = nullptr;
};

}  // namespace trajectoire
