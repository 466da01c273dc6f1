// The lesson's tools in the window, driven as a person would: by their keys,
// before, during and after a run, and while it is held.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QtTest/QTest>
#include <chrono>
#include <random>

#include "animation_export/animation_export.h"
#include "support/animated_gif_decoding.h"
#include "support/gif_decoding.h"
#include "support/lesson_picture.h"
#include "support/main_window_fixture.h"
#include "support/picture_difference.h"
#include "support/run_so_far.h"

namespace trajectoire::testing {
namespace {

const RunSoFar kBeforeAnyRun{SampleLists{}, kStartStep, 100};

std::string Name(QKeyCombination key) { return QKeySequence(key).toString().toStdString(); }

// The window shown and active, so that its keys reach it as they would a person's.
class LessonWindowTest : public SaveTest {
 protected:
  LessonWindowTest() {
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  void Press(QKeyCombination key) { QTest::keyClick(&form, key.key(), key.keyboardModifiers()); }
  std::string Description() { return Find("MainPicture")->accessibleDescription().toStdString(); }
  std::string Clock() { return Find<QLabel>("lblClock")->text().toStdString(); }
  bool Running() { return !Find("cmdRun")->isEnabled(); }
};

struct ToolKeyCase {
  QKeyCombination key;
  LessonTools after;
};

// Each key switches its tool, and the picture, the file "SAVE" writes and
// the description follow at once.
TEST_F(LessonWindowTest, EachKeySwitchesItsToolAndThePictureFollowsAtOnce) {
  const ToolKeyCase cases[] = {
      {Qt::Key_V, {ViewFrame::Cart}},
      {Qt::Key_A, {ViewFrame::Cart, true}},
      {Qt::Key_C, {ViewFrame::Cart, true, true}},
      {Qt::Key_D, {ViewFrame::Cart, true, true, true}},
      {Qt::Key_V, {ViewFrame::Ground, true, true, true}},
      {Qt::Key_A, {ViewFrame::Ground, false, true, true}},
      {Qt::Key_C, {ViewFrame::Ground, false, false, true}},
      {Qt::Key_D, {}},
  };
  Find<QScrollBar>("HscSpeed")->setValue(10);
  for (const RunSoFar& run : {kBeforeAnyRun, RunUntil(10, kLanding)}) {
    if (run.step.t > 0) Click("cmdRun");
    for (const ToolKeyCase& c : cases) {
      SCOPED_TRACE(Name(c.key) + (run.step.t > 0 ? " after a run" : " before any run"));
      const Picture before = form.surface().Image();
      Press(c.key);
      EXPECT_EQ(form.tools(), c.after);
      EXPECT_NE(form.surface().Image(), before) << "the picture on screen was not drawn again";
      Click("cmdSave");
      EXPECT_TRUE(SamePixels(LessonPicture(c.after, run), DecodeGif(SavedPath())));
      const bool named =
          Description().find(c.after.view == ViewFrame::Cart ? "seen from the cart" : "seen from the ground") !=
          std::string::npos;
      EXPECT_EQ(named, !c.after.AllOff()) << Description();
    }
  }
}

// In the picture's context menu, with their keys; no key of the window is
// taken twice.
TEST_F(LessonWindowTest, TheContextMenuListsTheToolsWithTheirKeysAndNoKeyIsTakenTwice) {
  struct Item {
    const char* text;
    QKeyCombination key;
    bool checkable;
  };
  const Item items[] = {
      {"Seen from the cart", Qt::Key_V, true},
      {"Velocity arrows", Qt::Key_A, true},
      {"Velocity components", Qt::Key_C, true},
      {"Change of velocity Δv", Qt::Key_D, true},
      {"Pause", Qt::Key_P, true},
      {"Step one time step", Qt::Key_S, false},
      {"Step one simulated second", Qt::SHIFT | Qt::Key_S, false},
  };
  const QList<QAction*> menu = Find("MainPicture")->actions();
  for (const Item& item : items) {
    const auto found = std::find_if(menu.begin(), menu.end(), [&](QAction* a) { return a->text() == item.text; });
    ASSERT_NE(found, menu.end()) << item.text;
    EXPECT_EQ((*found)->shortcut(), QKeySequence(item.key)) << item.text;
    EXPECT_EQ((*found)->isCheckable(), item.checkable) << item.text;
    EXPECT_TRUE((*found)->isShortcutVisibleInContextMenu()) << item.text;
  }
  QSet<QString> keys;
  for (const QAction* action : form.actions()) {
    for (const QKeySequence& key : action->shortcuts()) {
      EXPECT_FALSE(keys.contains(key.toString())) << key.toString().toStdString() << " is taken twice";
      keys.insert(key.toString());
    }
  }
}

// Held during a run, the picture stays put; "S" takes one step and Shift+S a
// simulated second of them; "SAVE" writes the held picture; the frame and
// the arrows can be switched; "P" lets the run go on to the very picture of
// a run never held.
TEST_F(LessonWindowTest, AHeldRunAnswersEveryControlAndLandsAsIfNeverHeld) {
  Find<QScrollBar>("HscSpeed")->setValue(100);
  Press(Qt::Key_A);
  std::vector<std::string> clocks;
  Picture held;
  Picture afterWait;
  Picture afterStep;
  Picture afterSecond;
  Picture framed;
  Picture saved;
  bool pausedWhileIdle = true;
  AfterEventPasses(300, [&] {
    Press(Qt::Key_P);
    AfterEventPasses(1, [&] {
      held = form.surface().Image();
      clocks.push_back(Clock());
      AfterEventPasses(20, [&] {
        afterWait = form.surface().Image();
        Press(Qt::Key_S);
        AfterEventPasses(1, [&] {
          afterStep = form.surface().Image();
          clocks.push_back(Clock());
          Press(Qt::SHIFT | Qt::Key_S);
          AfterEventPasses(1, [&] {
            afterSecond = form.surface().Image();
            clocks.push_back(Clock());
            Press(Qt::Key_V);
            framed = form.surface().Image();
            Click("cmdSave");
            saved = DecodeGif(SavedPath());
            Press(Qt::Key_P);
          });
        });
      });
    });
  });
  Click("cmdRun");
  Press(Qt::Key_P);
  pausedWhileIdle = Running();

  ASSERT_EQ(clocks.size(), 3u);
  EXPECT_EQ(afterWait, held) << "a held run drew a step";
  EXPECT_NE(afterStep, held) << "S took no step";
  EXPECT_NE(afterSecond, afterStep) << "Shift+S took no step";
  for (const std::string& clock : clocks) EXPECT_NE(clock.find('.'), std::string::npos) << "held at " << clock;
  const double first = std::stod(clocks[0]);
  EXPECT_NEAR(std::stod(clocks[1]) - first, 0.01, 1e-6) << clocks[0] << " then " << clocks[1];
  EXPECT_NEAR(std::stod(clocks[2]) - first, 1.01, 1e-6) << clocks[0] << " then " << clocks[2];
  EXPECT_NE(framed, afterSecond) << "the frame was not switched at once";
  EXPECT_TRUE(SamePixels(form.PictureAtLaidOutSize(), LessonPicture(form.tools(), RunUntil(100, kLanding))));
  const LessonTools cartWithArrows{ViewFrame::Cart, true};
  EXPECT_EQ(form.tools(), cartWithArrows);
  EXPECT_EQ(saved.width, kScenePixelWidth);
  EXPECT_EQ(Clock(), "16.7 s");
  EXPECT_FALSE(pausedWhileIdle) << "P outside a run started something";
}

// Pauses, steps and resumes by key at random moments: the run lands on the
// picture of a run never held.
TEST_F(LessonWindowTest, HeldAndSteppedAtRandomItLandsOnTheNeverHeldPicture) {
  const unsigned seed = 16;
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> percent(0, 99);
  Press(Qt::Key_V);
  Press(Qt::Key_D);
  Find<QScrollBar>("HscSpeed")->setValue(100);
  int keys = 0;
  std::function<void()> poke = [&] {
    if (!Running()) return;
    const int choice = percent(random);
    if (choice < 10) {
      Press(Qt::Key_P);
    } else if (choice < 30) {
      Press(Qt::Key_S);
    } else if (choice < 35) {
      Press(Qt::SHIFT | Qt::Key_S);
    }
    keys += choice < 35;
    AfterEventPasses(percent(random) % 40, poke);
  };
  AfterEventPasses(5, poke);
  Click("cmdRun");
  EXPECT_GT(keys, 10);
  EXPECT_EQ(Clock(), "16.7 s");
  EXPECT_TRUE(SamePixels(LessonPicture(form.tools(), RunUntil(100, kLanding)), form.PictureAtLaidOutSize()));
}

// "SAVE" writes the picture at its laid-out size, whatever the zoom.
TEST_F(LessonWindowTest, SaveWithTheToolsIsTheLaidOutPictureAtAnyZoom) {
  form.SetZoom(2);
  Press(Qt::Key_V);
  Press(Qt::Key_C);
  Click("cmdSave");
  const LessonTools cartWithComponents{ViewFrame::Cart, false, true};
  EXPECT_TRUE(SamePixels(LessonPicture(cartWithComponents, kBeforeAnyRun), DecodeGif(SavedPath())));
}

// "QUIT" ends the program at once, also while a run is held.
TEST_F(LessonWindowTest, QuitEndsAHeldRunAndTheProgram) {
  Picture held;
  std::string clock;
  AfterEventPasses(100, [&] {
    Press(Qt::Key_P);
    AfterEventPasses(3, [&] {
      held = form.surface().Image();
      clock = Clock();
      Click("Command1");
    });
  });
  QTimer::singleShot(0, &form, [&] { Click("cmdRun"); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_NE(clock.find('.'), std::string::npos) << "the run was not held: " << clock;
  EXPECT_EQ(form.surface().Image(), held) << "a step was drawn after QUIT";
}

// Resumed, the run takes up its pace: each step left still takes its slot.
TEST(PacedLessonWindowTest, AResumedRunKeepsItsPace) {
  MainWindow form{experiment::stepSlot};
  form.findChild<QScrollBar*>(QStringLiteral("HscSpeed"))->setValue(10);
  auto* clock = form.findChild<QLabel*>(QStringLiteral("lblClock"));
  auto* pause = [&] {
    for (QAction* action : form.actions()) {
      if (action->shortcut() == QKeySequence(Qt::Key_P)) return action;
    }
    return static_cast<QAction*>(nullptr);
  }();
  ASSERT_NE(pause, nullptr);
  using Clock = std::chrono::steady_clock;
  Clock::time_point resumed;
  double heldAt = -1;
  QTimer::singleShot(400, &form, [&] {
    pause->trigger();
    QTimer::singleShot(300, &form, [&] {
      heldAt = clock->text().chopped(2).toDouble();  // "4.3 s"
      resumed = Clock::now();
      pause->trigger();
    });
  });
  form.findChild<QPushButton*>(QStringLiteral("cmdRun"))->click();
  const auto afterResume = Clock::now() - resumed;
  ASSERT_GT(heldAt, 0) << "the run was not held";
  // At 10 steps a second the landing step is step 167, 16.7 s.
  const int stepsLeft = 167 - static_cast<int>(std::lround(heldAt * 10));
  EXPECT_GE(afterResume, (stepsLeft - 1) * experiment::stepSlot)
      << stepsLeft << " steps after " << heldAt << " s took "
      << std::chrono::duration_cast<std::chrono::milliseconds>(afterResume).count() << " ms";
}

// The animation from the window shows the tools switched on in it.
TEST_F(LessonWindowTest, TheWindowsAnimationHasItsTools) {
  Find<QScrollBar>("HscSpeed")->setValue(10);
  Press(Qt::Key_V);
  Press(Qt::Key_C);
  Press(Qt::CTRL | Qt::Key_E);
  const QString file = directory.filePath(QLatin1String(kAnimationFileName));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, 30000)) << "no animation written";
  QFile gif(file);
  ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
  const QByteArray data = gif.readAll();
  Picture last;
  DecodeAnimatedGif(std::vector<std::uint8_t>(data.begin(), data.end()), [&](const Picture& p) { last = p; });
  const LessonTools cartWithComponents{ViewFrame::Cart, false, true};
  EXPECT_TRUE(SamePixels(LessonPicture(cartWithComponents, RunUntil(10, kLanding)), last));
}

}  // namespace
}  // namespace trajectoire::testing
