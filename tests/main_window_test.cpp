/*
 * Checks the main window's layout, tab order, fonts and saving, each test starting from a window
 * the MainWindowTest or SaveTest fixture builds. Layout places are given in twips and compared as
 * pixels at 15 twips to the pixel, with one pixel of slack for the integer division. Save tests
 * work in the fixture's directory and read the written GIF back through DecodeGif to compare it
 * pixel for pixel with the drawing surface. Failure cases check that a message names the cause and
 * that the files on disk are left as they were.
 */
#include "main_window/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

#include "main_window/caption_frame.h"
#include "main_window/twips.h"
#include "support/gif_decoding.h"
#include "support/main_window_fixture.h"

namespace trajectoire::testing {
namespace {

TEST_F(MainWindowTest, CoversTheScreenWithoutATitleBar) {
  EXPECT_EQ(form.geometry(), form.screen()->geometry());
  EXPECT_TRUE(form.windowState() & Qt::WindowFullScreen) << "the state window managers and compositors grant";
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form.windowTitle(), "Trajectoire") << "for task bars and window lists; no title bar shows it";
}

TEST_F(MainWindowTest, FrameIsCentredAcrossAndAThirdDown) {
  const QRect screen = form.screen()->geometry();
  const QWidget* frame = Find("MainFrame");
  EXPECT_EQ(frame->size(), QSize(777, 553));
  // Centring is done in twips, then converted: on a 1920 × 1080 screen x = (28800 − 11655) / 2 /
  // 15 = 571.5 and y = (16200 − 8295) / 3 / 15 ≈ 175.7, so half a pixel of slack lets either
  // rounding pass.
  EXPECT_NEAR(frame->x(), (screen.width() * 15 - 11655) / 2.0 / 15, 0.5);
  EXPECT_NEAR(frame->y(), (screen.height() * 15 - 8295) / 3.0 / 15, 0.5);
  EXPECT_EQ(dynamic_cast<const CaptionFrame*>(frame)->caption(),
            "Superposition d'un tir vertical et d'un mouvement horizontal uniforme");
}

// A null caption skips the text check, while an empty one requires empty text, as for the clock
// before any run.
struct ControlCase {
  const char* name;
  TwipsBox twips;
  const char* caption;
};

TEST_F(MainWindowTest, EveryControlSitsWhereTheLayoutPutsIt) {
  const ControlCase controls[] = {
      {"MainPicture", {120, 240, 11415, 6525}, nullptr}, {"cmdRun", {240, 7200, 1455, 495}, "RUN"},
      {"cmdStop", {240, 7680, 1455, 495}, "STOP"},       {"Command1", {10080, 7680, 1455, 495}, "QUIT"},
      {"HscSpeed", {2640, 7920, 5895, 255}, nullptr},    {"cmdSave", {10080, 7200, 1455, 495}, "SAVE"},
      {"lblClock", {5640, 6960, 90, 330}, ""},
  };
  for (const ControlCase& c : controls) {
    SCOPED_TRACE(c.name);
    const QWidget* control = Find(c.name);
    EXPECT_EQ(control->parentWidget(), Find("MainFrame"));
    // Integer division turns twips into pixels, e.g. cmdRun's 240, 7200, 1455, 495 become 16, 480,
    // 97, 33.
    EXPECT_NEAR(control->x(), c.twips.Left / 15, 1);
    EXPECT_NEAR(control->y(), c.twips.Top / 15, 1);
    EXPECT_NEAR(control->width(), c.twips.Width / 15, 1);
    EXPECT_NEAR(control->height(), c.twips.Height / 15, 1);
    if (const auto* button = dynamic_cast<const QAbstractButton*>(control); button && c.caption) {
      EXPECT_EQ(button->text(), c.caption);
    }
    if (const auto* label = dynamic_cast<const QLabel*>(control); label && c.caption) {
      EXPECT_EQ(label->text(), c.caption);
    }
  }
  // Checked exactly, outside the tolerant table: 11415 and 6525 twips are exactly 761 and 435
  // pixels.
  const auto* label = Find<QLabel>("Label1");
  EXPECT_EQ(label->text(), "mouvement au ralenti");
  EXPECT_EQ(label->pos(), QPoint(416, 504));
  EXPECT_EQ(Find("MainPicture")->size(), QSize(761, 435));
}

TEST_F(MainWindowTest, ScrollBarSetsStepsPerSecondFromTenToAThousand) {
  const auto* speed = Find<QScrollBar>("HscSpeed");
  EXPECT_EQ(speed->orientation(), Qt::Horizontal);
  EXPECT_EQ(speed->minimum(), 10);
  EXPECT_EQ(speed->maximum(), 1000);
  EXPECT_EQ(speed->singleStep(), 10);
  EXPECT_EQ(speed->pageStep(), 50);
  EXPECT_EQ(speed->value(), 100);
}

TEST_F(MainWindowTest, TabGoesFromThePictureThroughTheControlsInOrder) {
  EXPECT_EQ(form.focusWidget(), Find("MainPicture"));
  QStringList order;
  QWidget* widget = Find("MainPicture");
  // Walks the focus chain once round, from the picture back to it, keeping only widgets that Tab
  // can reach, so the list is the order Tab visits them.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != Find("MainPicture"));
  EXPECT_EQ(order, QStringList({"MainPicture", "cmdRun", "cmdStop", "Command1", "HscSpeed", "cmdSave"}));
  for (const char* name : {"cmdRun", "cmdStop", "Command1", "cmdSave"}) {
    const auto* button = Find<QPushButton>(name);
    EXPECT_FALSE(button->isDefault() || button->autoDefault()) << name;
  }
}

TEST_F(MainWindowTest, TextsAreInBookman) {
  for (const char* name : {"MainFrame", "cmdRun", "Label1", "lblClock"}) {
    // QFontInfo gives the family actually resolved rather than the one asked for, so this fails
    // where no Bookman font is installed.
    EXPECT_TRUE(QFontInfo(Find(name)->font()).family().contains("Bookman")) << name;
  }
  EXPECT_EQ(Find("MainFrame")->font().pointSizeF(), 12);
  EXPECT_EQ(Find("MainFrame")->font().weight(), QFont::DemiBold);
  EXPECT_EQ(Find("Label1")->font().pointSizeF(), 9.75);
  EXPECT_EQ(Find("Label1")->font().weight(), QFont::Light);
  EXPECT_EQ(Find("lblClock")->font().pointSizeF(), 14.25);
  EXPECT_EQ(Find("lblClock")->font().weight(), QFont::DemiBold);
}

TEST_F(MainWindowTest, DrawsTheFirstPictureOnLoad) {
  QtDrawingSurface& surface = form.surface();
  const QPoint body = surface.ToPixel({20, 50});
  EXPECT_EQ(surface.qImage().pixel(body), qRgb(255, 255, 0));
  const QPoint ground = surface.ToPixel({600, 30});
  EXPECT_EQ(surface.qImage().pixel(ground), qRgb(0, 0, 0));
}

TEST_F(SaveTest, WritesAGifOfTheVeryPixelsAndReplacesAnEarlierFile) {
  QFile earlier(QString::fromStdString(SavedPath()));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("not a picture");
  earlier.close();

  // The earlier file's bytes are not a GIF, so a decode that matches the surface shows the save
  // replaced them.
  Click("cmdSave");
  EXPECT_EQ(DecodeGif(SavedPath()), form.surface().Image());
  Click("cmdSave");
  EXPECT_EQ(DecodeGif(SavedPath()), form.surface().Image());
  // After two saves only the one file is there, with nothing written beside it.
  EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList({"Trajectoire.gif"}));
  EXPECT_EQ(VisibleError(), nullptr);
}

TEST_F(SaveTest, ShowsWhyItCannotWriteAndGoesOn) {
  // A directory with something inside sits at the target path, so the save cannot replace it.
  QDir(directory.path()).mkpath("Trajectoire.gif/keep");

  Click("cmdSave");
  const QMessageBox* error = VisibleError();
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->text().contains("\"" + directory.filePath("Trajectoire.gif") + "\""))
      << "the full path: " << error->text().toStdString();
  EXPECT_TRUE(error->text().contains("Is a directory")) << error->text().toStdString();
  EXPECT_TRUE(QDir(directory.filePath("Trajectoire.gif/keep")).exists());
  // The directory survived and no file was created next to it.
  EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList());
  EXPECT_TRUE(form.isEnabled());
  // A run goes on behind the message: it must not hold STOP, QUIT or the keys.
  EXPECT_EQ(error->windowModality(), Qt::NonModal) << "the message holds the window";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the message holds the window";
}

// Ctrl+E says at once that the file cannot be written, before any of the
// export's work; here a file whose write permission was taken away.
TEST_F(SaveTest, AnAnimationThatCannotBeWrittenIsToldBeforeTheWorkStarts) {
  QFile earlier(directory.filePath("Trajectoire-animation.gif"));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("an earlier animation");
  earlier.close();
  // With every write permission removed, opening the file for writing fails with a permission
  // error.
  ASSERT_TRUE(earlier.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

  // The export has no button; its action is found among the window's actions by the Ctrl+E
  // shortcut.
  QAction* exportAction = nullptr;
  for (QAction* action : form.actions()) {
    if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E)) exportAction = action;
  }
  ASSERT_NE(exportAction, nullptr) << "no action on Ctrl+E";
  exportAction->trigger();

  // No progress dialog among the window's children means the check came before the export's work;
  // the earlier contents are then read back unchanged.
  EXPECT_TRUE(form.findChildren<QProgressDialog*>().isEmpty()) << "the export's work started";
  const QMessageBox* error = VisibleError();
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->text().contains("Permission denied")) << error->text().toStdString();
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "an earlier animation");
}

}  // namespace
}  // namespace trajectoire::testing
