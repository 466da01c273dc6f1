/*
 * Builds the program's one frameless window and connects its controls to the throw demonstration.
 * The constructor creates the drawing surface, the samples and the demo, which is handed this
 * window, the surface and the samples; it then lays out the controls from twips, fits the window
 * to the screen and draws the opening picture. RUN and STOP start and stop the demo. The
 * RunControls overrides supply the speed, the enabling of RUN, the clock, the picture and event
 * delivery. Quit sets `ending_`, which DoEvents reports so a run in progress can end.
 */
#include "main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "animation/draw_scene.h"
#include "animation/experiment.h"
#include "animation/scene_area.h"
#include "main_window/caption_frame.h"
#include "main_window/frame_placement.h"
#include "main_window/layout.h"
#include "picture_files/atomic_file.h"
#include "picture_files/save_picture.h"
#include "qt_surface/picture_box.h"

namespace trajectoire {
namespace {

// setPointSizeF keeps fractional sizes such as 9.75 that an integer point size would round away.
QFont Bookman(double points, QFont::Weight weight) {
  QFont font(QStringLiteral("Bookman Old Style"));
  font.setPointSizeF(points);
  font.setWeight(weight);
  return font;
}

// Each of the four values is rounded to pixels on its own, for example a Left of 1207 twips gives
// lround(80.47) = 80. Returns the control it was given so creation and placement fit in one
// expression.
template <typename Control>
Control* Place(Control* control, const char* name, TwipsBox box) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(PixelsFromTwips(box.Left), PixelsFromTwips(box.Top), PixelsFromTwips(box.Width),
                       PixelsFromTwips(box.Height));
  return control;
}

QPushButton* Button(const char* name, const char* caption, TwipsBox box, QWidget* parent) {
  auto* button = Place(new QPushButton(QString::fromLatin1(caption), parent), name, box);
  // Neither default nor auto-default, so no button is singled out as the one the Return key
  // presses.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// For example a 1920-pixel-wide screen is 28800 twips; PixelsFromTwips gives back exactly 1920.
TwipsBox TwipsOf(const QRect& pixels) {
  return TwipsBox{TwipsFromPixels(pixels.left()), TwipsFromPixels(pixels.top()), TwipsFromPixels(pixels.width()),
                  TwipsFromPixels(pixels.height())};
}

}  // namespace

// The order of the steps matters: FitToScreen moves `frame_` and SetPixelScale asks `pictureBox_`,
// so both need CreateControls first, and the first picture is drawn only once the surface is
// scaled.
MainWindow::MainWindow(std::chrono::milliseconds stepSlot)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      surface_(kScenePixelWidth, kScenePixelHeight),
      samples_{{}, {}, NumberText(QLocale().decimalPoint().toStdString())},
      demo_(*this, surface_, samples_),
      pacer_(stepSlot) {
  setFont(Bookman(18, QFont::DemiBold));
  // This size from the layout is only a start; FitToScreen replaces it.
  Place(this, "MainForm", layout::kWindow);
  CreateControls();
  ConnectControls();
  SetTabOrder();
  FitToScreen();
  // As fine as the screen: on one of 200%, drawn with four pixels for each
  // one of the picture rather than shown with each pixel doubled.
  surface_.SetPixelScale(pictureBox_->CrispPixelScale());
  surface_.Scale(kSceneUpperLeft, kSceneLowerRight);
  DrawFirstPicture();
}

void MainWindow::CreateControls() {
  frame_ = Place(
      new CaptionFrame(QStringLiteral("Superposition d'un tir vertical et d'un mouvement horizontal uniforme"), this),
      "MainFrame", layout::kFrame);
  // Children of the frame without a font of their own, the buttons and the scroll bar, inherit
  // this 12-point font rather than the window's 18-point one.
  frame_->setFont(Bookman(12, QFont::DemiBold));

  // The picture box shows `surface_` itself, the same surface the demo draws on.
  pictureBox_ = Place(new PictureBox(surface_, layout::kPictureBorder, frame_), "MainPicture", layout::kPicture);
  runButton_ = Button("cmdRun", "RUN", layout::kRun, frame_);
  stopButton_ = Button("cmdStop", "STOP", layout::kStop, frame_);
  quitButton_ = Button("Command1", "QUIT", layout::kQuit, frame_);
  saveButton_ = Button("cmdSave", "SAVE", layout::kSave, frame_);

  speedBar_ = Place(new QScrollBar(Qt::Horizontal, frame_), "HscSpeed", layout::kSpeed);
  speedBar_->setRange(layout::kSpeedMinimum, layout::kSpeedMaximum);
  speedBar_->setSingleStep(layout::kSpeedSmallChange);
  speedBar_->setPageStep(layout::kSpeedLargeChange);
  speedBar_->setValue(layout::kSpeedAtStart);
  // Strong focus lets the bar take the focus by Tab and by click, so the arrow keys change the
  // speed.
  speedBar_->setFocusPolicy(Qt::StrongFocus);

  speedLabel_ = Place(new QLabel(QStringLiteral("mouvement au ralenti"), frame_), "Label1", layout::kSpeedLabel);
  speedLabel_->setFont(Bookman(9.75, QFont::Light));
  // Resized to its text at this font; its left and top stay where the layout put them.
  speedLabel_->adjustSize();

  // Starts empty; ShowClock gives it its text.
  clockLabel_ = Place(new QLabel(frame_), "lblClock", layout::kClock);
  clockLabel_->setFont(Bookman(14.25, QFont::DemiBold));
  clockLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void MainWindow::ConnectControls() {
  // The pacer is reset before the run begins, and the run is then paced through DoEvents.
  connect(runButton_, &QPushButton::clicked, this, [this] {
    pacer_.Restart();
    demo_.Run();
  });
  connect(stopButton_, &QPushButton::clicked, this, [this] { demo_.Stop(); });
  connect(quitButton_, &QPushButton::clicked, this, &MainWindow::Quit);
  connect(saveButton_, &QPushButton::clicked, this, &MainWindow::Save);
}

void MainWindow::SetTabOrder() {
  // The picture box holds the focus at start; Tab then goes to RUN, STOP, QUIT, the speed bar and
  // SAVE.
  pictureBox_->setFocus();
  QWidget::setTabOrder(pictureBox_, runButton_);
  QWidget::setTabOrder(runButton_, stopButton_);
  QWidget::setTabOrder(stopButton_, quitButton_);
  QWidget::setTabOrder(quitButton_, speedBar_);
  QWidget::setTabOrder(speedBar_, saveButton_);
}

void MainWindow::FitToScreen() {
  // The whole screen, taskbar area included, as geometry() rather than availableGeometry() gives
  // it.
  const QRect screenPixels = screen()->geometry();
  const FramePlacement placement = PlaceFrameOnScreen(layout::kWindow, layout::kFrame, TwipsOf(screenPixels));
  setGeometry(screenPixels.left(), screenPixels.top(), PixelsFromTwips(placement.window.Width),
              PixelsFromTwips(placement.window.Height));
  // The frame's place comes from PlaceFrameOnScreen, in the window's own coordinates.
  frame_->move(PixelsFromTwips(placement.frame.Left), PixelsFromTwips(placement.frame.Top));
}

// The cart at rest with the ball inside it, and no trail yet.
void MainWindow::DrawFirstPicture() {
  // Both points share experiment::xStart; only the heights differ.
  DrawScene(surface_, samples_, {experiment::xStart, experiment::yStart}, {experiment::xStart, experiment::yLaunch});
}

// Ends the program at once, also in the middle of a run: the run sees
// `ending_` when its event delivery returns and draws nothing more.
void MainWindow::Quit() {
  // Set before exiting, so a DoEvents still delivering events returns false as soon as it is back.
  ending_ = true;
  QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program just as QUIT does, also during a run.
  event->accept();
  Quit();
}

void MainWindow::Save() {
  // encodeName gives the name in the local 8-bit file-name encoding, which the file code works
  // with.
  const std::string path = QFile::encodeName(kPictureFileName).toStdString();
  if (const auto reason = SavePicture(surface_.Image(), path)) {
    // The message names the absolute path, so the user can find where the save was attempted.
    ShowSaveError(QFile::decodeName(FullPath(path).c_str()), QString::fromStdString(*reason));
  }
}

// The program goes on after a failed save: the picture is still on screen and can be saved again.
void MainWindow::ShowSaveError(const QString& path, const QString& reason) {
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Trajectoire"),
                              QStringLiteral("The picture could not be saved to \"%1\".\n%2").arg(path, reason),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open() shows the box window-modal and returns at once, so Save does not wait; WA_DeleteOnClose
  // frees it when it is dismissed.
  box->open();
}

// The value stays within the range set in CreateControls.
std::int16_t MainWindow::SpeedValue() const { return static_cast<std::int16_t>(speedBar_->value()); }

void MainWindow::SetRunEnabled(bool enabled) { runButton_->setEnabled(enabled); }

// The clock grows to the right from its left edge as its text gets longer.
void MainWindow::ShowClock(const std::string& caption) {
  clockLabel_->setText(QString::fromStdString(caption));
  clockLabel_->adjustSize();
}

void MainWindow::ShowPicture() { pictureBox_->ShowImage(); }

// Delivers pending events until the pacer says the step's time is up, then tells the run whether
// to go on: false once Quit has run, also when QUIT was clicked during this very delivery.
bool MainWindow::DoEvents() {
  pacer_.DeliverEventsUntilDue();
  return !ending_;
}

}  // namespace trajectoire
