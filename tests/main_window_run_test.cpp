#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <chrono>

#include "support/gif_decoding.h"
#include "support/main_window_fixture.h"

namespace trajectoire::testing {
namespace {

class MainWindowRunTest : public SaveTest {
 protected:
  // Laid out 6 pixels wide for no text, the clock grows with what it shows.
  void ExpectClockFitsItsText() {
    const auto* clock = Find<QLabel>("lblClock");
    const QFontMetrics metrics(clock->font());
    EXPECT_GE(clock->width(), metrics.horizontalAdvance(clock->text()))
        << "\"" << clock->text().toStdString() << "\" does not fit at zoom " << form.zoom();
    EXPECT_GE(clock->height(), metrics.height()) << "at zoom " << form.zoom();
  }
};

TEST_F(MainWindowRunTest, RunPlaysTheThrowToTheEndAndLeavesTheTrail) {
  Find<QScrollBar>("HscSpeed")->setValue(10);
  Click("cmdRun");
  EXPECT_EQ(Find<QLabel>("lblClock")->text(), "16.7 s");
  EXPECT_EQ(Find<QLabel>("lblClock")->x(), 5640 / 15) << "the clock grows to the right";
  ExpectClockFitsItsText();
  EXPECT_TRUE(Find("cmdRun")->isEnabled());
  EXPECT_EQ(form.samples().lstX.ListCount(), 17);
  EXPECT_EQ(form.samples().lstY.ListCount(), 17);
  const QPoint landedCart = form.surface().ToPixel({717, 50});
  EXPECT_EQ(form.surface().qImage().pixel(landedCart), qRgb(255, 255, 0));
  form.SetZoom(2);
  ExpectClockFitsItsText();
}

// Clicks reach a run through its event delivery, as they would from a person.
TEST_F(MainWindowRunTest, SaveDuringARunWritesTheLastPictureDrawnAndStopEndsIt) {
  const Picture firstPicture = form.surface().Image();
  Find<QScrollBar>("HscSpeed")->setValue(1000);
  Picture saved;
  Picture drawn;
  bool runEnabledDuringRun = true;
  AfterEventPasses(300, [&] {
    runEnabledDuringRun = Find("cmdRun")->isEnabled();
    Click("cmdSave");
    saved = DecodeGif(SavedPath());
    drawn = form.surface().Image();
    Click("cmdStop");
  });
  Click("cmdRun");
  EXPECT_FALSE(runEnabledDuringRun);
  EXPECT_EQ(saved, drawn);
  EXPECT_NE(saved, firstPicture);
  EXPECT_NE(Find<QLabel>("lblClock")->text(), "16.7 s");
  EXPECT_TRUE(Find("cmdRun")->isEnabled());
}

class EndDuringRunTest : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EndDuringRunTest, EndsTheProgramAtOnceWithStatusZero) {
  Find<QScrollBar>("HscSpeed")->setValue(1000);
  Picture atEnd;
  QTimer::singleShot(0, &form, [&] {
    AfterEventPasses(300, [&] {
      atEnd = form.surface().Image();
      if (std::string(GetParam()) == "QUIT") {
        Click("Command1");
      } else {
        form.close();
      }
    });
    Click("cmdRun");
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(form.surface().Image(), atEnd) << "a step was drawn after the end";
  EXPECT_NE(Find<QLabel>("lblClock")->text(), "16.7 s");
}

INSTANTIATE_TEST_SUITE_P(Ways, EndDuringRunTest, ::testing::Values("QUIT", "WindowClosed"));

// The window gives each step at least its 10 ms slot, so that at 100 steps a
// simulated second the throw plays in real time. At 10 steps a second the
// ball is back on the cart at t = 16.7 s, the first tenth past 80 / 4.8 s:
// 168 steps, of which the first is shown at once and each other at least
// 10 ms after the one before.
TEST(PacedRunTest, EachStepTakesAtLeastItsTenMillisecondSlot) {
  MainWindow form;
  form.findChild<QScrollBar*>("HscSpeed")->setValue(10);
  const auto start = std::chrono::steady_clock::now();
  form.findChild<QPushButton*>("cmdRun")->click();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(form.findChild<QLabel*>("lblClock")->text(), "16.7 s") << "the run played to its end";
  EXPECT_GE(elapsed, std::chrono::milliseconds(167 * 10))
      << "168 steps took " << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() << " ms";
}

TEST(SampleTextTest, FollowsTheUsersDecimalSeparator) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  {
    MainWindow form{std::chrono::milliseconds{0}};
    form.findChild<QScrollBar*>("HscSpeed")->setValue(10);
    form.findChild<QPushButton*>("cmdRun")->click();
    const std::string second = form.samples().lstY.List(1);
    EXPECT_NE(second.find(','), std::string::npos) << second;
    EXPECT_NEAR(form.samples().Y(1), 55 + 80 - 4.8, 0.01);
  }
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace trajectoire::testing
