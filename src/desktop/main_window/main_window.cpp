#include "main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include "animation_export/animation_export.h"
#include "animation_export/laid_out_picture.h"
#include "data_window/data_window.h"
#include "experiment/clock_text.h"
#include "experiment_panel/experiment_panel.h"
#include "file_messages/write_error.h"
#include "language/user_numbers.h"
#include "language/write_failure_text.h"
#include "lesson_controls/lesson_controls.h"
#include "main_window/accessible_roles.h"
#include "main_window/animation_export_progress.h"
#include "main_window/caption_frame.h"
#include "main_window/command_button.h"
#include "main_window/focus_mark.h"
#include "main_window/frame_placement.h"
#include "main_window/layout.h"
#include "main_window/zoom_steps.h"
#include "picture_files/save_picture.h"
#include "qt_surface/picture_box.h"
#include "scene/scene_area.h"

namespace trajectoire {
namespace {

const QString kCaption = QStringLiteral("Superposition d'un tir vertical et d'un mouvement horizontal uniforme");
const QString kSpeedCaption = QStringLiteral("mouvement au ralenti");

// Font sizes in points, at the laid-out size.
constexpr double kWindowPoints = 18;
constexpr double kFramePoints = 12;
constexpr double kSpeedLabelPoints = 9.75;
constexpr double kClockPoints = 14.25;

QFont Bookman(double points, QFont::Weight weight) {
  QFont font(QStringLiteral("Bookman Old Style"));
  font.setPointSizeF(points);
  font.setWeight(weight);
  return font;
}

TwipsBox TwipsOf(const QRect& pixels) {
  return TwipsBox{TwipsFromPixels(pixels.left()), TwipsFromPixels(pixels.top()), TwipsFromPixels(pixels.width()),
                  TwipsFromPixels(pixels.height())};
}

QString SpeedDescription(int value) {
  return MainWindow::tr("%1 time steps per simulated second; more is slower. Takes effect at the next RUN.").arg(value);
}

}  // namespace

MainWindow::MainWindow(std::chrono::milliseconds stepSlot, const LessonTools& tools,
                       const ExperimentValues& experimentValues)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      surface_(kScenePixelWidth, kScenePixelHeight),
      samples_{{}, {}, UserNumberText()},
      scene_(tools),
      runControls_(stepSlot, samples_),
      demo_(runControls_, surface_, samples_, scene_) {
  demo_.SetExperiment(experimentValues);
  InstallAccessibleRoles();
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Trajectoire"));
  setFont(Bookman(kWindowPoints, QFont::DemiBold));
  CreateControls();
  ConnectControls();
  CreateActions();
  DescribeForScreenReaders();
  SetTabOrder();
  CoverScreen(screen()->geometry());
  // A projector plugged in, or another resolution chosen, changes the screen under the window.
  connect(screen(), &QScreen::geometryChanged, this, &MainWindow::CoverScreen);
  surface_.Scale(kSceneUpperLeft, kSceneLowerRight);
  ZoomFrame(FrameZoom::LaidOut(FitZoom()));
}

// Window managers and compositors give a window in the full-screen state the
// whole screen, above any panel. An X server without a window manager grants
// no state: there the window covers the screen by its geometry, which a
// window manager takes as the size to come back to. Setting the geometry
// drops the state, so it is asked for again after.
void MainWindow::CoverScreen(const QRect& screenGeometry) {
  setGeometry(screenGeometry);
  setWindowState(windowState() | Qt::WindowFullScreen);
}

void MainWindow::CreateControls() {
  frame_ = layout_.Place(new CaptionFrame(kCaption, this), "MainFrame", layout::kFrame, kFramePoints);
  frame_->setFont(Bookman(kFramePoints, QFont::DemiBold));

  pictureBox_ =
      layout_.Place(new PictureBox(surface_, layout::kPictureBorder, frame_), "MainPicture", layout::kPicture);
  runButton_ = layout_.Place(new CommandButton(QStringLiteral("RUN"), frame_), "cmdRun", layout::kRun);
  stopButton_ = layout_.Place(new CommandButton(QStringLiteral("STOP"), frame_), "cmdStop", layout::kStop);
  quitButton_ = layout_.Place(new CommandButton(QStringLiteral("QUIT"), frame_), "Command1", layout::kQuit);
  saveButton_ = layout_.Place(new CommandButton(QStringLiteral("SAVE"), frame_), "cmdSave", layout::kSave);

  speedBar_ = layout_.Place(new QScrollBar(Qt::Horizontal, frame_), "HscSpeed", layout::kSpeed);
  speedBar_->setRange(layout::kSpeedMinimum, layout::kSpeedMaximum);
  speedBar_->setSingleStep(layout::kSpeedSmallChange);
  speedBar_->setPageStep(layout::kSpeedLargeChange);
  speedBar_->setValue(layout::kSpeedAtStart);
  speedBar_->setFocusPolicy(Qt::StrongFocus);
  // Qt's scroll bars take Right for "less"; here Right and Up mean more steps, slower motion.
  speedBar_->setInvertedControls(false);

  speedLabel_ = layout_.Place(new QLabel(kSpeedCaption, frame_), "Label1", layout::kSpeedLabel, kSpeedLabelPoints);
  speedLabel_->setFont(Bookman(kSpeedLabelPoints, QFont::Light));

  clockLabel_ = layout_.Place(new QLabel(frame_), "lblClock", layout::kClock, kClockPoints);
  clockLabel_->setFont(Bookman(kClockPoints, QFont::DemiBold));
  clockLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  focusMark_ = new FocusMark(frame_);
  animationExport_ = new AnimationExportProgress(this);
  lessonControls_ = new LessonControls(scene_, demo_, this);
  runControls_.Attach({runButton_, speedBar_, clockLabel_, pictureBox_});
  runControls_.onRunning = [this](bool running) { lessonControls_->SetRunning(running); };
  runControls_.onSamples = [this] { FollowSamples(); };
}

void MainWindow::ConnectControls() {
  connect(runButton_, &QPushButton::clicked, this, [this] {
    runControls_.RestartPace();
    demo_.Run();
  });
  connect(stopButton_, &QPushButton::clicked, this, [this] { demo_.Stop(); });
  connect(quitButton_, &QPushButton::clicked, this, &MainWindow::Quit);
  connect(saveButton_, &QPushButton::clicked, this, &MainWindow::Save);
  connect(speedBar_, &QScrollBar::valueChanged, this,
          [this](int value) { speedBar_->setAccessibleDescription(SpeedDescription(value)); });
  // Before, during or after a run, held or not: the picture shows the tools at once.
  connect(lessonControls_, &LessonControls::ToolsChanged, this, [this] {
    RedrawPicture();
    demo_.DescribeAgain();
    FollowSamples();
  });
}

// The keys work during a run too: the run delivers them at every step, as it
// does clicks. The picture's context menu lists the commands a person may not
// know the key of.
void MainWindow::CreateActions() {
  const auto act = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
  };
  pictureBox_->addAction(act(QStringLiteral("SAVE"), {Qt::CTRL | Qt::Key_S}, [this] { saveButton_->click(); }));
  pictureBox_->addAction(
      act(tr("Export the animation to %1").arg(QLatin1String(kAnimationFileName)), {Qt::CTRL | Qt::Key_E},
          [this] { animationExport_->Start(speedBar_->value(), scene_.tools(), demo_.NextExperiment()); }));
  pictureBox_->addAction(act(tr("Fit to the screen"), {Qt::Key_F11}, [this] { ToggleFitToScreen(); }));
  pictureBox_->addAction(act(tr("Table and graphs of the samples"), {Qt::Key_T}, [this] { ToggleDataWindow(); }));
  pictureBox_->addAction(
      act(tr("Experiment: speeds, gravity, braking"), {Qt::Key_E}, [this] { ToggleExperimentPanel(); }));
  pictureBox_->addActions(lessonControls_->actions());
  pictureBox_->setContextMenuPolicy(Qt::ActionsContextMenu);
  act(QStringLiteral("QUIT"), {Qt::CTRL | Qt::Key_Q}, [this] { quitButton_->click(); });
  act(tr("Laid-out size"), {Qt::Key_Escape, Qt::CTRL | Qt::Key_0},
      [this] { ZoomFrame(FrameZoom::LaidOut(FitZoom())); });
  act(tr("Zoom in"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, [this] { ZoomFrame(zoom_.In(FitZoom())); });
  act(tr("Zoom out"), {Qt::CTRL | Qt::Key_Minus}, [this] { ZoomFrame(zoom_.Out()); });
}

void MainWindow::DescribeForScreenReaders() {
  setAccessibleName(QStringLiteral("Trajectoire"));
  frame_->setAccessibleName(kCaption);
  pictureBox_->setAccessibleName(tr("Picture of the throw"));
  demo_.DescribeAgain();
  speedBar_->setAccessibleName(kSpeedCaption);
  speedBar_->setAccessibleDescription(SpeedDescription(speedBar_->value()));
  clockLabel_->setAccessibleDescription(tr("Simulated time"));
  // The clock shows nothing before the first run, but the first picture is
  // the throw at its start: named so from the first, a listener finds it.
  clockLabel_->setAccessibleName(QString::fromStdString(WholeSecondsOnClock(0)));
}

void MainWindow::SetTabOrder() {
  pictureBox_->setFocus();
  QWidget::setTabOrder(pictureBox_, runButton_);
  QWidget::setTabOrder(runButton_, stopButton_);
  QWidget::setTabOrder(stopButton_, quitButton_);
  QWidget::setTabOrder(quitButton_, speedBar_);
  QWidget::setTabOrder(speedBar_, saveButton_);
}

double MainWindow::FitZoom(QSize window) const {
  return ZoomToFit(PixelsFromTwips(layout::kFrame.Width), PixelsFromTwips(layout::kFrame.Height), window.width(),
                   window.height());
}

// F11 fills the screen with the frame for a projector, and brings it back.
void MainWindow::ToggleFitToScreen() { ZoomFrame(zoom_.ToggledFit(FitZoom())); }

// On a screen of another size the frame fits again: fitted to it if the
// user fitted it, at the laid-out size where that fits otherwise.
// The first resize comes when the window is shown, at the size it was laid
// out for: only a zoom that changes lays it out and draws it again.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const FrameZoom next = zoom_.ForScreen(FitZoom());
  if (next.zoom() == zoom_.zoom()) {
    zoom_ = next;
    PlaceFrame();
  } else {
    ZoomFrame(next);
  }
}

void MainWindow::SetZoom(double zoom) { ZoomFrame(FrameZoom::Chosen(zoom)); }

// Lays every control out again at the new zoom times its size, fonts
// included, and draws the picture again at the screen's resolution for that size.
void MainWindow::ZoomFrame(FrameZoom frameZoom) {
  zoom_ = frameZoom;
  const double zoom = zoom_.zoom();
  layout_.ScaleTo(zoom);
  speedLabel_->adjustSize();
  if (!clockLabel_->text().isEmpty()) clockLabel_->adjustSize();
  pictureBox_->SetZoom(zoom);
  PlaceFrame();
  RedrawPicture();
  focusMark_->SetZoom(zoom);
}

// The window keeps the screen's size; the frame is placed on it as laid
// out, whatever its zoom.
void MainWindow::PlaceFrame() {
  TwipsBox frame = layout::kFrame;
  frame.Width = TwipsFromPixels(frame_->width());
  frame.Height = TwipsFromPixels(frame_->height());
  const FramePlacement placement = PlaceFrameOnScreen(layout::kWindow, frame, TwipsOf(rect()));
  frame_->move(PixelsFromTwips(placement.frame.Left), PixelsFromTwips(placement.frame.Top));
}

void MainWindow::RedrawPicture() {
  surface_.SetPixelScale(pictureBox_->CrispPixelScale());
  scene_.Draw(surface_, demo_.LastDrawn());
  pictureBox_->ShowImage();
}

Picture MainWindow::PictureAtLaidOutSize() const { return DrawAtLaidOutSize(demo_.LastDrawn(), scene_.tools()); }

void MainWindow::ToggleDataWindow() {
  if (!dataWindow_) {
    dataWindow_ = new DataWindow(this);
    // The very actions, not copies: the lesson's keys act on the run from either window, and
    // the picture's menu shows what they did.
    dataWindow_->addActions(lessonControls_->actions());
  }
  if (dataWindow_->isVisible()) {
    dataWindow_->close();
    return;
  }
  // Its zoom is its own: fitting the frame to a projector would leave the table two rows.
  dataWindow_->PlaceBeside(QRect(frame_->mapToGlobal(QPoint(0, 0)), frame_->size()),
                           QRect(pictureBox_->mapToGlobal(QPoint(0, 0)), pictureBox_->size()));
  dataWindow_->show();
  FollowSamples();
  dataWindow_->raise();
  dataWindow_->activateWindow();
}

void MainWindow::ToggleExperimentPanel() {
  if (!experimentPanel_) {
    experimentPanel_ = new ExperimentPanel(this);
    experimentPanel_->SetValues(demo_.NextExperiment());
    connect(experimentPanel_, &ExperimentPanel::ValuesChanged, this,
            [this](const ExperimentValues& values) { demo_.SetExperiment(values); });
  }
  if (experimentPanel_->isVisible()) {
    experimentPanel_->close();
    return;
  }
  experimentPanel_->PlaceBeside(QRect(frame_->mapToGlobal(QPoint(0, 0)), frame_->size()));
  experimentPanel_->show();
  experimentPanel_->raise();
  experimentPanel_->activateWindow();
}

void MainWindow::FollowSamples() {
  if (dataWindow_ && dataWindow_->isVisible()) {
    dataWindow_->Follow(samples_, FrameOfReference(scene_.tools().view, demo_.LastDrawn().experiment));
  }
}

// Ends the program at once, also in the middle of a run: the run sees
// the ending when its event delivery returns and draws nothing more.
void MainWindow::Quit() {
  runControls_.End();
  QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  Quit();
}

void MainWindow::Save() {
  const std::string path = QFile::encodeName(kPictureFileName).toStdString();
  if (const auto reason = SavePicture(PictureAtLaidOutSize(), path)) {
    ShowWriteError(this, tr("The picture could not be saved to \"%1\"."), kPictureFileName, *reason);
  }
}

}  // namespace trajectoire
