// The data window as the main window drives it: opened by its key, following
// a run once a simulated second and emptied by the next "RUN".

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QtTest/QTest>
#include <functional>

#include "data_export/data_export.h"
#include "data_window/data_window.h"
#include "support/delimited_reader.h"
#include "support/main_window_fixture.h"

namespace trajectoire::testing {
namespace {

class DataWindowFollowTest : public MainWindowTest {
 protected:
  DataWindow* Data() { return form.findChild<DataWindow*>(); }
  int Rows() { return Data()->findChild<QTableView*>("SampleTable")->model()->rowCount(); }
  void PressT() { QTest::keyClick(Find("MainPicture"), Qt::Key_T); }
};

TEST_F(DataWindowFollowTest, TOpensItDuringARunItGrowsAndTheNextRunEmptiesIt) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Find<QScrollBar>("HscSpeed")->setValue(10);
  int rowsWhenOpened = 0;
  int rowsLater = 0;
  // A step a pass: 10 passes make a simulated second.
  AfterEventPasses(35, [&] {
    PressT();
    ASSERT_NE(Data(), nullptr);
    rowsWhenOpened = Rows();
    AfterEventPasses(50, [&] { rowsLater = Rows(); });
  });
  Click("cmdRun");
  EXPECT_EQ(rowsWhenOpened, 4) << "seconds 0 to 3";
  EXPECT_EQ(rowsLater, 9) << "seconds 0 to 8";
  ASSERT_TRUE(Data()->isVisible());
  EXPECT_EQ(Rows(), 17);

  QAbstractItemModel* table = Data()->findChild<QTableView*>("SampleTable")->model();
  const std::vector<DelimitedLine> csv = ReadDelimited(ExportData(10, ViewFrame::Ground, form.samples().numbers), ',');
  for (int row = 0; row < 17; ++row) {
    for (int column = 0; column < 8; ++column) {
      EXPECT_EQ(table->index(row, column).data().toString().toStdString(), csv[row + 1][column]);
    }
  }

  int rowsAtNextRun = -1;
  AfterEventPasses(3, [&] { rowsAtNextRun = Rows(); });
  Click("cmdRun");
  EXPECT_EQ(rowsAtNextRun, 1) << "the next run's first second only";

  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  PressT();
  EXPECT_FALSE(Data()->isVisible()) << "T closes it again";
}

// V switches the frame shown: the data say at once what the cart sees, as the CSV of that frame does.
TEST_F(DataWindowFollowTest, VShowsTheSamplesSeenFromTheCart) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Find<QScrollBar>("HscSpeed")->setValue(10);
  Click("cmdRun");
  form.ToggleDataWindow();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(Find("MainPicture"), Qt::Key_V);
  ASSERT_EQ(form.tools().view, ViewFrame::Cart);

  QAbstractItemModel* table = Data()->findChild<QTableView*>("SampleTable")->model();
  const std::vector<DelimitedLine> csv = ReadDelimited(ExportData(10, ViewFrame::Cart, form.samples().numbers), ',');
  ASSERT_EQ(table->rowCount(), 17);
  EXPECT_EQ(table->headerData(1, Qt::Horizontal).toString().replace('\n', ' ').toStdString(), csv[0][1]);
  for (int row = 0; row < 17; ++row) {
    for (int column = 0; column < 8; ++column) {
      EXPECT_EQ(table->index(row, column).data().toString().toStdString(), csv[row + 1][column])
          << "row " << row << ", column " << column;
    }
  }
}

// With the data window in front, the lesson's keys act on the run as they do
// from the picture, and the picture's menu shows what they did.
TEST_F(DataWindowFollowTest, TheLessonKeysActOnTheRunFromTheDataWindow) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Find<QScrollBar>("HscSpeed")->setValue(100);
  form.ToggleDataWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Data()));
  QWidget* table = Data()->findChild<QTableView*>("SampleTable");
  const auto press = [&](QKeyCombination key) { QTest::keyClick(table, key.key(), key.keyboardModifiers()); };
  const QList<QAction*> menu = Find("MainPicture")->actions();
  const auto checked = [&](const QString& item) {
    const auto found = std::find_if(menu.begin(), menu.end(), [&](QAction* action) { return action->text() == item; });
    return found != menu.end() && (*found)->isChecked();
  };
  const auto clock = [&] { return Find<QLabel>("lblClock")->text().toStdString(); };

  for (const Qt::Key key : {Qt::Key_V, Qt::Key_A, Qt::Key_C, Qt::Key_D}) press(key);
  EXPECT_EQ(form.tools(), (LessonTools{ViewFrame::Cart, true, true, true}));
  for (const char* item : {"Seen from the cart", "Velocity arrows", "Velocity components", "Change of velocity Δv"}) {
    EXPECT_TRUE(checked(QString::fromUtf8(item))) << "the picture's menu does not show " << item << " on";
  }

  // P holds the run, S takes a time step, Shift+S a simulated second, P lets it go on. With the
  // data window following the run a pass of events is no step: the clock is read once the run holds
  // again, which its time to the hundredth says.
  std::vector<std::string> clocks;
  bool menuShowedHeld = false;
  std::function<void(int, std::function<void()>)> whenHeldAnew = [&](int passes, std::function<void()> then) {
    const std::string now = clock();
    if (passes > 0 && (now.find('.') == std::string::npos || (!clocks.empty() && now == clocks.back()))) {
      AfterEventPasses(0, [&, passes, then] { whenHeldAnew(passes - 1, then); });
      return;
    }
    clocks.push_back(now);
    then();
  };
  AfterEventPasses(300, [&] {
    press(Qt::Key_P);
    whenHeldAnew(50, [&] {
      menuShowedHeld = checked(QStringLiteral("Pause"));
      press(Qt::Key_S);
      whenHeldAnew(50, [&] {
        press(Qt::SHIFT | Qt::Key_S);
        whenHeldAnew(50, [&] { press(Qt::Key_P); });
      });
    });
  });
  Click("cmdRun");
  ASSERT_EQ(clocks.size(), 3u);
  ASSERT_NE(clocks[0].find('.'), std::string::npos) << "P did not hold the run: the clock read " << clocks[0];
  EXPECT_TRUE(menuShowedHeld) << "the picture's menu does not show the run held";
  EXPECT_NEAR(std::stod(clocks[1]) - std::stod(clocks[0]), 0.01, 1e-6) << clocks[0] << " then " << clocks[1];
  EXPECT_NEAR(std::stod(clocks[2]) - std::stod(clocks[0]), 1.01, 1e-6) << clocks[0] << " then " << clocks[2];
  EXPECT_EQ(clock(), "16.7 s") << "the run did not go on to land";
  EXPECT_FALSE(checked(QStringLiteral("Pause")));
}

// Fitting the frame to a projector would leave the table a row or two: the
// data window keeps its own zoom, which Ctrl+Plus, Ctrl+Minus and Ctrl+0 step.
TEST_F(DataWindowFollowTest, KeepsAZoomOfItsOwn) {
  form.ToggleDataWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Data()));
  const double laidOut = Data()->font().pointSizeF();
  form.SetZoom(2);
  form.ToggleFitToScreen();
  EXPECT_DOUBLE_EQ(Data()->font().pointSizeF(), laidOut) << "followed the main window's zoom";

  QTest::keyClick(Data(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(Data(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Data()->Zoom(), 1.25);
  EXPECT_DOUBLE_EQ(Data()->font().pointSizeF(), 1.25 * laidOut);
  QTest::keyClick(Data(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Data()->Zoom(), 1.1);
  QTest::keyClick(Data(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(Data()->font().pointSizeF(), laidOut);
}

}  // namespace
}  // namespace trajectoire::testing
