// The window as it is used in a classroom: from the keyboard, zoomed to fill
// a projector's screen, and followed with a screen reader.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "main_window/caption_frame.h"
#include "main_window/zoom_steps.h"
#include "support/gif_decoding.h"
#include "support/main_window_fixture.h"

namespace trajectoire::testing {
namespace {

struct KeyCase {
  Qt::Key key;
  int before;
  int after;
};

// Right and Up make the motion slower (more steps a second), as the bar's label reads.
TEST_F(MainWindowTest, ScrollBarKeysGoTheWayTheyRead) {
  auto* speed = Find<QScrollBar>("HscSpeed");
  const KeyCase cases[] = {
      {Qt::Key_Right, 100, 110},  {Qt::Key_Up, 100, 110},      {Qt::Key_Left, 100, 90}, {Qt::Key_Down, 100, 90},
      {Qt::Key_PageUp, 100, 150}, {Qt::Key_PageDown, 100, 50}, {Qt::Key_Home, 500, 10}, {Qt::Key_End, 500, 1000},
  };
  for (const KeyCase& c : cases) {
    speed->setValue(c.before);
    QTest::keyClick(speed, c.key);
    EXPECT_EQ(speed->value(), c.after) << QKeySequence(c.key).toString().toStdString() << " from " << c.before;
  }
}

TEST_F(SaveTest, ReturnAndEnterPressTheFocusedButton) {
  auto* save = Find<QPushButton>("cmdSave");
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}}) {
    QFile::remove(QString::fromStdString(SavedPath()));
    QTest::keyClick(save, key, modifiers);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(SavedPath())))
        << QKeySequence(key).toString().toStdString() << " did not press SAVE";
  }
}

struct FocusCase {
  const char* startsOn;             // "cmdRun": Return starts the run; elsewhere, a screen reader presses "RUN"
  const char* movedDuringTheRunTo;  // nothing: the focus stays where the run put it
  const char* focusedDuring;
  const char* focusedAfter;
};

// Return on "RUN" disables it, which sends the focus on to "STOP"; at the
// end of the run it comes back, unless the user moved it meanwhile. A run
// started with the focus elsewhere leaves it there.
TEST_F(MainWindowTest, ARunGivesTheFocusBackToRunOnlyIfItTookItFromThere) {
  const FocusCase cases[] = {
      {"cmdRun", nullptr, "cmdStop", "cmdRun"},      {"cmdRun", "HscSpeed", "cmdStop", "HscSpeed"},
      {"cmdRun", "Command1", "cmdStop", "Command1"}, {"MainPicture", nullptr, "MainPicture", "MainPicture"},
      {"HscSpeed", nullptr, "HscSpeed", "HscSpeed"},
  };
  Find<QScrollBar>("HscSpeed")->setValue(10);
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(std::string("from ") + c.startsOn + ", moved to " +
                 (c.movedDuringTheRunTo ? c.movedDuringTheRunTo : "nothing"));
    Find(c.startsOn)->setFocus();
    std::string focusedDuringTheRun;
    AfterEventPasses(20, [&] {
      focusedDuringTheRun = form.focusWidget()->objectName().toStdString();
      if (c.movedDuringTheRunTo) Find(c.movedDuringTheRunTo)->setFocus();
    });
    if (std::string_view(c.startsOn) == "cmdRun") {
      QTest::keyClick(Find("cmdRun"), Qt::Key_Return);
    } else {
      // The press comes a moment later, as the button shows it down first;
      // the run has ended when the button's own handler has returned.
      bool ended = false;
      const QMetaObject::Connection after =
          QObject::connect(Find<QPushButton>("cmdRun"), &QAbstractButton::clicked, &form, [&] { ended = true; });
      QAccessibleInterface* run = QAccessible::queryAccessibleInterface(Find("cmdRun"));
      ASSERT_NE(run, nullptr);
      ASSERT_NE(run->actionInterface(), nullptr);
      run->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 60000)) << "the press did not start a run";
      QObject::disconnect(after);
    }
    EXPECT_EQ(Find<QLabel>("lblClock")->text(), "16.7 s") << "the run played to its end";
    EXPECT_EQ(focusedDuringTheRun, c.focusedDuring);
    EXPECT_EQ(form.focusWidget()->objectName().toStdString(), c.focusedAfter);
  }
}

constexpr QRgb kRingOrange = qRgb(255, 140, 0);

// The frame with all it holds, as 32-bit pixels.
QImage Rendered(QWidget* frame) { return frame->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRect BoundsOfColour(const QImage& image, QRgb colour) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] == colour) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// The ring shows around the focused control, 3 pixels wide at the laid-out
// size and never under 2, whole but where text lies beside the control, and
// leaves every pixel of text as it was: the caption's letters that reach
// down to the picture, the labels above the scroll bar and below the picture.
TEST_F(MainWindowTest, TheFocusRingShowsAroundTheFocusedControlAndCoversNoText) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* frame = Find<CaptionFrame>("MainFrame");
  for (const double zoom : {0.5, 0.8, 1.0, 1.5, 2.5}) {
    form.SetZoom(zoom);
    const int width = static_cast<int>(std::max(2L, std::lround(3 * zoom)));
    QRegion text(frame->CaptionArea());
    for (const char* label : {"Label1", "lblClock"}) text += Find(label)->geometry();
    QRegion nearText;
    for (const QRect& area : text) nearText += area.adjusted(-1, -1, 1, 1);

    for (const char* name : {"MainPicture", "cmdRun", "cmdStop", "Command1", "HscSpeed", "cmdSave"}) {
      SCOPED_TRACE(std::string(name) + " at zoom " + std::to_string(zoom));
      if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
      const QImage plain = Rendered(frame);
      Find(name)->setFocus(Qt::TabFocusReason);
      const QImage ringed = Rendered(frame);

      const QRect inside(Find(name)->mapTo(frame, QPoint(0, 0)), Find(name)->size());
      const QRect outside = inside.adjusted(-width, -width, width, width);
      EXPECT_EQ(BoundsOfColour(ringed, kRingOrange), outside) << "the ring is not where it belongs";
      int missing = 0;
      for (int y = outside.top(); y <= outside.bottom(); ++y) {
        for (int x = outside.left(); x <= outside.right(); ++x) {
          missing += !inside.contains(x, y) && !nearText.contains(QPoint(x, y)) && ringed.pixel(x, y) != kRingOrange;
        }
      }
      EXPECT_EQ(missing, 0) << "pixels of the ring, away from any text, are not orange";

      const QRgb background = plain.pixel(frame->CaptionArea().topLeft());
      int covered = 0;
      for (const QRect& area : text) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
          for (int x = area.left(); x <= area.right(); ++x) {
            covered += plain.pixel(x, y) != background && ringed.pixel(x, y) != plain.pixel(x, y);
          }
        }
      }
      EXPECT_EQ(covered, 0) << "pixels of text are covered by the ring";
    }
  }
}

struct ZoomCase {
  double zoom;
  double largest;
  double in;
  double out;
};

TEST(ZoomStepsTest, StepLikeABrowserAndNeverPastTheScreen) {
  const ZoomCase cases[] = {
      {1, 3, 1.1, 0.9},      {1.1, 3, 1.25, 1}, {0.8, 3, 0.9, 0.75},
      {2.8, 3, 3, 2.5},      {3, 3, 3, 2.5},    {1.953, 1.953, 1.953, 1.75},  // fitted to 1920 x 1080: no further in
      {0.25, 1, 0.33, 0.25},                                                  // the smallest step
  };
  for (const ZoomCase& c : cases) {
    EXPECT_DOUBLE_EQ(ZoomIn(c.zoom, c.largest), c.in) << "in from " << c.zoom;
    EXPECT_DOUBLE_EQ(ZoomOut(c.zoom), c.out) << "out from " << c.zoom;
  }
  // The frame is 777 x 553 pixels as laid out.
  EXPECT_NEAR(ZoomToFit(777, 553, 1920, 1080), 1080.0 / 553, 1e-12);
  EXPECT_NEAR(ZoomToFit(777, 553, 640, 480), 640.0 / 777, 1e-12);
  EXPECT_EQ(StartZoom(ZoomToFit(777, 553, 1024, 768)), 1) << "the laid-out size where it fits";
  EXPECT_NEAR(StartZoom(ZoomToFit(777, 553, 640, 480)), 640.0 / 777, 1e-12) << "smaller where it does not";
}

// Zooming draws the picture at the new size, from what was drawn last, and
// never changes what "SAVE" writes.
TEST_F(SaveTest, ZoomMagnifiesThePictureButSaveWritesTheLaidOutOne) {
  Find<QScrollBar>("HscSpeed")->setValue(10);
  Click("cmdRun");
  Click("cmdSave");
  QFile laidOut(QString::fromStdString(SavedPath()));
  ASSERT_TRUE(laidOut.open(QIODevice::ReadOnly));
  const QByteArray atOne = laidOut.readAll();
  laidOut.close();

  form.SetZoom(2);
  EXPECT_EQ(form.surface().qImage().size(), QSize(1514, 862));
  EXPECT_EQ(Find("MainPicture")->size(), QSize(1522, 870)) << "the box and its border twice as large";
  EXPECT_EQ(Find("cmdRun")->geometry(), QRect(32, 960, 194, 66));
  Click("cmdSave");
  ASSERT_TRUE(laidOut.open(QIODevice::ReadOnly));
  EXPECT_EQ(laidOut.readAll(), atOne) << "SAVE at 200% wrote other bytes than at 100%";
  EXPECT_EQ(form.PictureAtLaidOutSize(), DecodeGif(SavedPath()));
}

struct ScreenCase {
  QSize screen;
  bool pressF11;
  double zoom;  // as worked out from the frame's 777 x 553 pixels
};

// A projector plugged in and out changes the screen's size under the window.
TEST_F(MainWindowTest, OnAScreenOfAnotherSizeTheFrameFitsAgain) {
  const ScreenCase steps[] = {
      {{640, 480}, false, 640.0 / 777},     // too small: scaled down to fit
      {{1920, 1080}, false, 1},             // that fit was forced, not asked for: the laid-out size again
      {{1920, 1080}, true, 1080.0 / 553},   // F11 fills the screen
      {{640, 480}, false, 640.0 / 777},     // the user's fit follows the screen down
      {{1920, 1080}, false, 1080.0 / 553},  // and back up
      {{1920, 1080}, true, 1},              // F11 back to the laid-out size
      {{1024, 768}, false, 1},              // which fits here
      {{1024, 768}, true, 1024.0 / 777},    // F11 fills its width
      {{1024, 768}, true, 1},               // and comes back
      {{640, 480}, true, 640.0 / 777},      // on a small screen F11 changes nothing visible
      {{1024, 768}, false, 1},              // so the frame is not fitted when the screen grows
  };
  form.show();
  for (const ScreenCase& step : steps) {
    form.resize(step.screen);
    if (step.pressF11) form.ToggleFitToScreen();
    EXPECT_NEAR(form.zoom(), step.zoom, 1e-9) << step.screen.width() << " x " << step.screen.height();
    const QRect frame(Find("MainFrame")->pos(), Find("MainFrame")->size());
    EXPECT_TRUE(form.rect().contains(frame)) << "frame off a " << step.screen.width() << " pixel screen";
    EXPECT_TRUE(form.rect().contains(QRect(Find("Command1")->mapTo(&form, QPoint(0, 0)), Find("Command1")->size())))
        << "QUIT off screen";
  }
}

std::string Accessible(QObject* object, QAccessible::Text text) {
  return QAccessible::queryAccessibleInterface(object)->text(text).toStdString();
}

struct RoleCase {
  const char* name;
  QAccessible::Role role;
};

// What a screen reader announces each part as: the window not a filler, the
// picture an image and not a frame (which AT-SPI takes for a window).
TEST_F(MainWindowTest, EachPartHasTheRoleAScreenReaderAnnounces) {
  const RoleCase cases[] = {
      {"MainForm", QAccessible::Window},     {"MainFrame", QAccessible::Grouping},
      {"MainPicture", QAccessible::Graphic}, {"lblClock", QAccessible::StaticText},
      {"Label1", QAccessible::StaticText},   {"HscSpeed", QAccessible::ScrollBar},
      {"cmdRun", QAccessible::Button},
  };
  for (const RoleCase& c : cases) {
    QObject* part = std::string(c.name) == "MainForm" ? &form : Find(c.name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part);
    ASSERT_NE(accessible, nullptr) << c.name;
    EXPECT_EQ(accessible->role(), c.role) << c.name << ": role " << accessible->role();
  }
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Find("MainPicture"));
  EXPECT_TRUE(picture->state().focusable);
  EXPECT_EQ(picture->parent()->object(), Find("MainFrame")) << "the picture sits in the frame";
}

TEST_F(MainWindowTest, AScreenReaderHearsWhatEachPartIsAndHowTheThrowGoes) {
  EXPECT_EQ(Accessible(&form, QAccessible::Name), "Trajectoire");
  EXPECT_EQ(Accessible(Find("MainFrame"), QAccessible::Name),
            "Superposition d'un tir vertical et d'un mouvement horizontal uniforme");
  EXPECT_EQ(Accessible(Find("HscSpeed"), QAccessible::Name), "mouvement au ralenti");
  EXPECT_EQ(Accessible(Find("HscSpeed"), QAccessible::Description).substr(0, 36),
            "100 time steps per simulated second;");
  EXPECT_EQ(Accessible(Find("MainPicture"), QAccessible::Name), "Picture of the throw");
  EXPECT_NE(Accessible(Find("MainPicture"), QAccessible::Description).find("at rest"), std::string::npos);
  // The clock shows nothing yet, but the picture is the throw at 0 s.
  EXPECT_EQ(Find<QLabel>("lblClock")->text(), "");
  EXPECT_EQ(Accessible(Find("lblClock"), QAccessible::Name), "0 s");
  EXPECT_EQ(Accessible(Find("lblClock"), QAccessible::Description), "Simulated time");

  // Stopped during the fourth simulated second at 10 steps a second: the
  // ball was sampled at t = 3 s, at x = 50 + 40 * 3 and y = 55 + 80 * 3 - 4.8 * 9.
  Find<QScrollBar>("HscSpeed")->setValue(10);
  AfterEventPasses(32, [&] { Click("cmdStop"); });
  Click("cmdRun");
  EXPECT_EQ(Accessible(Find("lblClock"), QAccessible::Name), "3 s");
  EXPECT_EQ(Accessible(Find("lblClock"), QAccessible::Description), "Simulated time");
  EXPECT_EQ(Accessible(Find("MainPicture"), QAccessible::Description),
            "3 s: the ball is at x 170, height 252, rising, right above the cart; "
            "the ball thrown from the start is at the same height.");

  // At 10 steps a second the ball lands at t = 16.7 s, x = 50 + 40 * 16.7.
  Click("cmdRun");
  EXPECT_EQ(Accessible(Find("MainPicture"), QAccessible::Description),
            "16.7 s: the ball has landed back on the cart at x 718; 17 positions are marked, one a second.");
}

}  // namespace
}  // namespace trajectoire::testing
