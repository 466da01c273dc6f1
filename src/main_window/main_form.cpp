/*
 * Builds the window from positions given in twips, which Place converts to pixels. MainForm
 * implements RunControls and is passed to its ThrowDemo as *this, giving it the speed bar, the RUN
 * button, the clock, the picture and event delivery. The constructor makes the controls, sets the
 * tab order, then runs Form_Load, which fits the window and frame to the screen and draws the
 * opening scene. QUIT and closing the window both set ending_, which DoEvents reports to end a
 * run.
 */
#include "main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "caption_frame.h"
#include "draw_scene.h"
#include "open_form.h"
#include "picture_area.h"
#include "picture_box.h"
#include "save_picture.h"

namespace trajectoire {
namespace {

// The form's size as laid out; Form_Load replaces it with the size OpenForm works out for the
// screen.
constexpr TwipsBox kFormAsDesigned{0, 0, 11880, 8490};
constexpr TwipsBox kFrame{120, 120, 11655, 8295};

QFont Bookman(double points, QFont::Weight weight) {
  QFont font(QStringLiteral("Bookman Old Style"));
  font.setPointSizeF(points);
  font.setWeight(weight);
  return font;
}

template <typename Control>
Control* Place(Control* control, const char* name, TwipsBox box) {
  // Each of the four fields is converted on its own, so rounding applies to the width and height
  // separately from the corner.
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(PixelsFromTwips(box.Left), PixelsFromTwips(box.Top), PixelsFromTwips(box.Width),
                       PixelsFromTwips(box.Height));
  return control;
}

QPushButton* Button(const char* name, const char* caption, TwipsBox box, QWidget* parent) {
  auto* button = Place(new QPushButton(QString::fromLatin1(caption), parent), name, box);
  // Neither flag is set, so no button becomes the default that Enter would press.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

TwipsBox TwipsOf(const QRect& pixels) {
  return TwipsBox{TwipsFromPixels(pixels.left()), TwipsFromPixels(pixels.top()), TwipsFromPixels(pixels.width()),
                  TwipsFromPixels(pixels.height())};
}

}  // namespace

// The member order in the class matters here: surface_ and samples_ are built before demo_, which
// is given both. The decimal point comes from the default QLocale.
MainForm::MainForm(std::chrono::milliseconds stepSlot)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      surface_(kDrawingWidth, kDrawingHeight),
      samples_{{}, {}, NumberText(QLocale().decimalPoint().toStdString())},
      demo_(*this, surface_, samples_),
      pacer_(stepSlot) {
  setFont(Bookman(18, QFont::DemiBold));
  Place(this, "MainForm", kFormAsDesigned);
  CreateControls();
  SetTabOrder();
  Form_Load();
}

void MainForm::CreateControls() {
  MainFrame = Place(
      new CaptionFrame(QStringLiteral("Superposition d'un tir vertical et d'un mouvement horizontal uniforme"), this),
      "MainFrame", kFrame);
  MainFrame->setFont(Bookman(12, QFont::DemiBold));

  // The box keeps a reference to the image it is given, so it shows whatever is drawn into
  // surface_ later.
  MainPicture = Place(new PictureBox(surface_, MainFrame), "MainPicture", TwipsBox{120, 240, 11415, 6525});
  cmdRun = Button("cmdRun", "RUN", TwipsBox{240, 7200, 1455, 495}, MainFrame);
  cmdStop = Button("cmdStop", "STOP", TwipsBox{240, 7680, 1455, 495}, MainFrame);
  Command1 = Button("Command1", "QUIT", TwipsBox{10080, 7680, 1455, 495}, MainFrame);
  cmdSave = Button("cmdSave", "SAVE", TwipsBox{10080, 7200, 1455, 495}, MainFrame);

  HscSpeed = Place(new QScrollBar(Qt::Horizontal, MainFrame), "HscSpeed", TwipsBox{2640, 7920, 5895, 255});
  // Steps per second from 10 to 1000 in steps of 10, starting at 100, which with the 10 ms slot
  // plays in real time; 1000 still fits the int16_t of SpeedValue.
  HscSpeed->setRange(10, 1000);
  HscSpeed->setSingleStep(10);
  HscSpeed->setPageStep(50);
  HscSpeed->setValue(100);
  HscSpeed->setFocusPolicy(Qt::StrongFocus);

  Label1 =
      Place(new QLabel(QStringLiteral("mouvement au ralenti"), MainFrame), "Label1", TwipsBox{6240, 7560, 2235, 270});
  Label1->setFont(Bookman(9.75, QFont::Light));
  // adjustSize resizes the label to its text, replacing the width and height of its box.
  Label1->adjustSize();

  // The clock's 90 twips of width are only a start: ShowClock resizes it to each new text.
  lblClock = Place(new QLabel(MainFrame), "lblClock", TwipsBox{5640, 6960, 90, 330});
  lblClock->setFont(Bookman(14.25, QFont::DemiBold));
  lblClock->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  connect(cmdRun, &QPushButton::clicked, this, [this] {
    // The pacer restarts before the run, so the first step's slot counts from the click.
    pacer_.Restart();
    demo_.cmdRun_Click();
  });
  connect(cmdStop, &QPushButton::clicked, this, [this] { demo_.cmdStop_Click(); });
  connect(Command1, &QPushButton::clicked, this, &MainForm::Command1_Click);
  connect(cmdSave, &QPushButton::clicked, this, &MainForm::cmdSave_Click);
}

void MainForm::SetTabOrder() {
  // The picture takes the focus first, and Tab then runs through the buttons, the speed bar and
  // SAVE in this order.
  MainPicture->setFocus();
  QWidget::setTabOrder(MainPicture, cmdRun);
  QWidget::setTabOrder(cmdRun, cmdStop);
  QWidget::setTabOrder(cmdStop, Command1);
  QWidget::setTabOrder(Command1, HscSpeed);
  QWidget::setTabOrder(HscSpeed, cmdSave);
}

void MainForm::Form_Load() {
  // The whole screen's geometry is used, and OpenForm().opf adjusts frame and window in place for
  // that size in twips; the window then sits at the screen's top-left corner.
  const QRect screenPixels = screen()->geometry();
  TwipsBox frame = kFrame;
  TwipsBox window = kFormAsDesigned;
  OpenForm().opf(frame, window, TwipsOf(screenPixels));
  setGeometry(screenPixels.left(), screenPixels.top(), PixelsFromTwips(window.Width), PixelsFromTwips(window.Height));
  MainFrame->move(PixelsFromTwips(frame.Left), PixelsFromTwips(frame.Top));

  // As fine as the screen: on one of 200%, drawn with four pixels for each
  // one of the picture rather than shown with each pixel doubled. A scale
  // the surface refuses leaves it as it was, shown stretched.
  surface_.SetPixelScale(MainPicture->CrispPixelScale());
  surface_.Scale(kUpperLeft, kLowerRight);
  DrawScene(surface_, samples_, 50, 50, 50, 55);
}

// Ends the program at once, also in the middle of a run: the run sees
// `ending_` when its event delivery returns and draws nothing more.
void MainForm::Command1_Click() {
  ending_ = true;
  QCoreApplication::exit(0);
}

void MainForm::closeEvent(QCloseEvent* event) {
  // Accepting first and then quitting ends a run the same way a click on QUIT does.
  event->accept();
  Command1_Click();
}

void MainForm::cmdSave_Click() {
  // SavePicture gives a reason only when the save fails; on success nothing is shown.
  if (const auto reason = SavePicture(surface_.Image(), kPictureFileName)) ShowSaveError(*reason);
}

// The program goes on after a failed save: the picture is still on screen and can be saved again.
void MainForm::ShowSaveError(const QString& reason) {
  auto* box =
      new QMessageBox(QMessageBox::Critical, QStringLiteral("Trajectoire"),
                      QStringLiteral("The picture could not be saved to \"%1\".\n%2").arg(kPictureFileName, reason),
                      QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open() shows the box without blocking, and WA_DeleteOnClose frees it, since it was made with
  // new.
  box->open();
}

// The scroll bar's range of 10 to 1000 fits an int16_t, so the cast loses nothing.
std::int16_t MainForm::SpeedValue() const { return static_cast<std::int16_t>(HscSpeed->value()); }

void MainForm::SetRunEnabled(bool enabled) { cmdRun->setEnabled(enabled); }

// The clock grows to the right from its left edge as its text gets longer.
void MainForm::ShowClock(const std::string& caption) {
  lblClock->setText(QString::fromStdString(caption));
  lblClock->adjustSize();
}

void MainForm::ShowPicture() { MainPicture->ShowImage(); }

bool MainForm::DoEvents() {
  // Delivers pending events until the current step's slot is over; false once ending_ is set tells
  // the run to stop.
  pacer_.DeliverEventsUntilDue();
  return !ending_;
}

}  // namespace trajectoire
