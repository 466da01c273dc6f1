// The data window as the main window drives it: opened by its key, following
// a run once a simulated second and emptied by the next "RUN".

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableView>
#include <QtTest/QTest>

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
