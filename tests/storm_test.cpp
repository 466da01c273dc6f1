#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

#include "support/gif_decoding.h"
#include "support/main_window_fixture.h"

namespace trajectoire::testing {
namespace {

// Printed, so that a failing storm can be told apart from another.
constexpr std::uint32_t kSeed = 20240517;
constexpr int kGusts = 3000;

enum class Kind { Run, Stop, Save, Scroll, Repaint, LessonKey };

// One input of the storm and how many passes of the event loop come before it.
struct Gust {
  Kind kind;
  int passesBefore;
  int variant;  // which key moves the scroll bar, which repaint is asked for, which lesson key is pressed
};

std::vector<Gust> MakeStorm(std::uint32_t seed) {
  std::mt19937 random(seed);
  std::discrete_distribution<int> kind({3, 2, 1, 2, 2, 2});
  std::uniform_int_distribution<int> passes(0, 3);
  std::uniform_int_distribution<int> variant(0, 6);
  std::vector<Gust> storm;
  for (int i = 0; i < kGusts; ++i) storm.push_back({static_cast<Kind>(kind(random)), passes(random), variant(random)});
  return storm;
}

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::Run:
      return "RUN";
    case Kind::Stop:
      return "STOP";
    case Kind::Save:
      return "SAVE";
    case Kind::Scroll:
      return "scroll";
    case Kind::Repaint:
      return "repaint";
    case Kind::LessonKey:
      return "lesson key";
  }
  return "?";
}

// Inputs reach the window as a person's would: from the event loop, which
// during a run delivers them at the start of a step, and through Qt's own
// delivery, which drops a click on a disabled button. A click that reaches
// "RUN" emits `released` just before the run starts, and the click returns
// once the run is over, which tells the test when a run is going on.
class StormTest : public SaveTest {
 protected:
  StormTest() {
    form.show();
    QObject::connect(Find<QPushButton>("cmdRun"), &QAbstractButton::released, &form, [this] {
      ++runsGoingOn;
      EXPECT_EQ(runsGoingOn, 1) << "a run started inside another";
    });
  }

  void Blow(const std::vector<Gust>& storm) {
    QEventLoop calm;
    Schedule(storm, 0, calm);
    calm.exec();
  }

  void Schedule(const std::vector<Gust>& storm, std::size_t index, QEventLoop& calm) {
    if (index == storm.size() || HasFailure()) {
      AfterEventPasses(0, [this, &calm] {
        Click("cmdStop");
        calm.quit();
      });
      return;
    }
    AfterEventPasses(storm[index].passesBefore, [this, &storm, index, &calm] {
      Schedule(storm, index + 1, calm);
      SCOPED_TRACE(::testing::Message() << "input " << index << ": " << NameOf(storm[index].kind));
      Deliver(storm[index]);
      ExpectConsistent();
    });
  }

  void Deliver(const Gust& gust) {
    switch (gust.kind) {
      case Kind::Run: {
        const int before = runsGoingOn;
        MouseClick("cmdRun");
        runsGoingOn = before;
        break;
      }
      case Kind::Stop:
        MouseClick("cmdStop");
        break;
      case Kind::Save:
        MouseClick("cmdSave");
        ExpectSavedWhatIsDrawn();
        break;
      case Kind::Scroll:
        MoveScrollBar(gust.variant);
        break;
      case Kind::Repaint:
        RequestRepaint(gust.variant);
        break;
      case Kind::LessonKey:
        PressLessonKey(gust.variant);
        break;
    }
  }

  // The tools, the pause and the steps, as their keys reach them: a disabled action does nothing.
  void PressLessonKey(int variant) {
    static const QKeySequence kKeys[] = {
        Qt::Key_V, Qt::Key_A, Qt::Key_C, Qt::Key_D, Qt::Key_P, Qt::Key_S, Qt::SHIFT | Qt::Key_S};
    const QKeySequence key = kKeys[variant % 7];
    for (QAction* action : form.actions()) {
      if (action->shortcut() == key) action->trigger();
    }
  }

  void MouseClick(const char* name) {
    QWidget* button = Find(name);
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
  }

  void MoveScrollBar(int variant) {
    static constexpr Qt::Key kKeys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
    QKeyEvent press(QEvent::KeyPress, kKeys[variant % 6], Qt::NoModifier);
    QApplication::sendEvent(Find("HscSpeed"), &press);
  }

  void RequestRepaint(int variant) {
    switch (variant % 3) {
      case 0:
        form.update();
        break;
      case 1:
        form.repaint();
        break;
      case 2:
        Find("MainPicture")->repaint();
        break;
    }
  }

  void ExpectSavedWhatIsDrawn() {
    const Picture saved = DecodeGif(SavedPath());
    EXPECT_EQ(saved.width, 757);
    EXPECT_EQ(saved.height, 431);
    EXPECT_TRUE(saved == form.surface().Image()) << "the saved picture is not the one drawn";
  }

  void ExpectConsistent() {
    EXPECT_EQ(Find("cmdRun")->isEnabled(), runsGoingOn == 0) << "runs going on: " << runsGoingOn;
    EXPECT_EQ(form.samples().lstX.ListCount(), form.samples().lstY.ListCount());
  }

  int runsGoingOn = 0;
};

TEST_F(StormTest, RandomInputsNeverBreakTheRunRules) {
  std::cout << "storm seed " << kSeed << ", " << kGusts << " inputs\n";
  RecordProperty("seed", static_cast<int>(kSeed));
  Blow(MakeStorm(kSeed));
  ASSERT_FALSE(HasFailure());

  // Left alone afterwards, a run still plays to the end.
  EXPECT_EQ(runsGoingOn, 0);
  Find<QScrollBar>("HscSpeed")->setValue(100);
  Deliver({Kind::Run, 0, 0});
  EXPECT_EQ(Find<QLabel>("lblClock")->text(), "16.7 s");
  EXPECT_EQ(form.samples().lstX.ListCount(), 17);
  ExpectConsistent();
  MouseClick("cmdSave");
  ExpectSavedWhatIsDrawn();
}

}  // namespace
}  // namespace trajectoire::testing
