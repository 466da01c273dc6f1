/*
 * Tests drive a DataWindow through its public calls (Follow, SaveCsv, SaveGraph, WriteGraph,
 * WriteCsv, SetZoom) and through simulated keys and clicks. They compare what its table,
 * clipboard, graphs and saved files hold with the semicolon-separated text that ExportData writes
 * for the same run. Each fixture test runs with a fresh temporary directory as the working
 * directory, so the files the dialogs propose and write land where Contents reads them. The table
 * is read into the same DelimitedLine shape that ReadDelimited gives, so one equality checks every
 * heading and cell. Two free tests check DataWindowPlace and, across sizes, zooms, languages and
 * frames, that every graph text shows whole.
 */
#include "data_window/data_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <charconv>
#include <cmath>
#include <map>

#include "data_export/column_headings.h"
#include "data_export/data_export.h"
#include "data_window/sample_graph.h"
#include "language/translations.h"
#include "sample_data/samples_of_run.h"
#include "support/delimited_reader.h"

namespace trajectoire::testing {
namespace {

// Parses a cell's text as a float: the first comma becomes a point, since the samples are written
// with NumberText(","), so "12,5" reads as 12.5. from_chars must consume the whole text, or the
// test fails showing it.
float Number(std::string text) {
  if (const auto at = text.find(','); at != std::string::npos) text[at] = '.';
  // Stays 0 when nothing can be read.
  float value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(read.ptr, text.data() + text.size()) << "not a number: " << text;
  return value;
}

// The first `count` samples of a run at `speed`, as the lists hold them `count` seconds into it.
SampleLists FirstSamples(int count, std::int16_t speed = 100) {
  // The first two lists start empty and the run's third member is carried over, so the trimmed
  // lists write numbers as the whole run does.
  const SampleLists run = SamplesOfRun(speed, NumberText(","));
  SampleLists samples{{}, {}, run.numbers};
  // count 3 copies seconds 0, 1 and 2, giving three rows; count 0 leaves the lists empty.
  for (int second = 0; second < count; ++second) {
    samples.lstX.AddItem(run.lstX.List(second));
    samples.lstY.AddItem(run.lstY.List(second));
    samples.times.push_back(run.T(second));
  }
  return samples;
}

class DataWindowTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the temporary directory already exists here; the
  // window is also built before it becomes current.
  DataWindowTest() { QDir::setCurrent(directory.path()); }
  // The body runs before the members are destroyed, so the working directory leaves the temporary
  // one before QTemporaryDir removes it.
  ~DataWindowTest() override { QDir::setCurrent(QDir::tempPath()); }

  // Looks the control up by object name among all the window's descendants; a missing one records
  // a failure naming it and yields null.
  template <typename Control = QWidget>
  Control* Find(const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QTableView* Table() { return Find<QTableView>("SampleTable"); }
  // What the CSV of a whole run at 100 holds, field by field.
  static std::vector<DelimitedLine> Csv(ViewFrame view) {
    return ReadDelimited(ExportData(100, view, NumberText(",")), ';');
  }
  std::vector<DelimitedLine> TableText() {
    QAbstractItemModel* model = Table()->model();
    std::vector<DelimitedLine> lines(1);
    for (int column = 0; column < model->columnCount(); ++column) {
      lines[0].push_back(model->headerData(column, Qt::Horizontal).toString().replace('\n', ' ').toStdString());
    }
    for (int row = 0; row < model->rowCount(); ++row) {
      DelimitedLine& line = lines.emplace_back();
      for (int column = 0; column < model->columnCount(); ++column) {
        line.push_back(model->index(row, column).data().toString().toStdString());
      }
    }
    return lines;
  }
  // Each curve's points by the name of its quantity.
  std::map<QString, QList<QPointF>> Curves() {
    std::map<QString, QList<QPointF>> curves;
    for (const char* name : {"XGraph", "HeightGraph", "VelocityGraph"}) {
      for (QAbstractSeries* series : Find<SampleGraph>(name)->chart()->series()) {
        curves[series->name()] = static_cast<QLineSeries*>(series)->points();
      }
    }
    return curves;
  }
  // A click in a row, as a person selects it; with Ctrl, it is added to those selected.
  void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Column 1 is clicked; scrolling first puts the cell inside the viewport, so its visual
    // rectangle's centre is a point the click can hit.
    const QModelIndex cell = Table()->model()->index(row, 1);
    Table()->scrollTo(cell);
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, modifiers, Table()->visualRect(cell).center());
  }
  // Dialogs are found among the window's children; null when none is shown, which tests use to see
  // that a dialog was or was not opened.
  QFileDialog* OpenDialog() {
    for (QFileDialog* dialog : window.findChildren<QFileDialog*>()) {
      if (dialog->isVisible()) return dialog;
    }
    return nullptr;
  }
  template <typename Dialog>
  std::vector<Dialog*> Visible() {
    std::vector<Dialog*> shown;
    for (Dialog* dialog : window.findChildren<Dialog*>()) {
      if (dialog->isVisible()) shown.push_back(dialog);
    }
    return shown;
  }
  // "(no file)" stands for a file that cannot be opened, so a missing file shows as a mismatch
  // rather than as empty contents.
  std::string Contents(const QString& name) {
    QFile file(directory.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(no file)");
  }

  // Declared before the window, so the directory is built first and removed only after the window
  // is gone.
  QTemporaryDir directory;
  DataWindow window{nullptr};
};

TEST_F(DataWindowTest, TableClipboardAndGraphsHoldTheCsvNumbers) {
  // Each frame is followed in turn on the same window, so the second pass also checks that
  // switching frames replaces every view's contents.
  for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
    const char* name = view == ViewFrame::Ground ? "ground" : "cart";
    window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(view));
    const std::vector<DelimitedLine> csv = Csv(view);
    // 18 lines: the headings and 17 samples, seconds 0 to 16.
    ASSERT_EQ(csv.size(), 18u);
    EXPECT_EQ(TableText(), csv) << "seen from the " << name;

    Table()->setFocus();
    // Ctrl+A selects every row, so Ctrl+C copies the whole table, tab-separated.
    QTest::keyClick(Table(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(ReadDelimited(copied, '\t'), csv) << "seen from the " << name;

    const std::map<QString, QList<QPointF>> curves = Curves();
    // Six quantities over the three graphs.
    EXPECT_EQ(curves.size(), 6u);
    for (const Column column : {Column::BallX, Column::BallHeight, Column::ReferenceX, Column::ReferenceHeight,
                                Column::BallVx, Column::BallVy}) {
      const QList<QPointF>& points = curves.at(QuantityName(column));
      ASSERT_EQ(points.size(), 17) << QuantityName(column).toStdString();
      for (int second = 0; second <= 16; ++second) {
        // Line second + 1 skips the headings; field 0 is the time and the Column value indexes the
        // quantity's field.
        const DelimitedLine& line = csv[second + 1];
        EXPECT_EQ(points[second].x(), Number(line[0]));
        // The series holds doubles, the CSV floats; rounding y to float lets the two compare
        // exactly.
        EXPECT_EQ(static_cast<float>(points[second].y()), Number(line[static_cast<int>(column)]))
            << QuantityName(column).toStdString() << " at " << second << " s seen from the " << name;
      }
    }
  }
}

// Ctrl+C copies the rows selected, with the headings; with none, all of them.
TEST_F(DataWindowTest, CopiesTheSelectedRowsWithTheHeadings) {
  window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(ViewFrame::Ground));
  const std::vector<DelimitedLine> csv = Csv(ViewFrame::Ground);
  window.show();
  Table()->setFocus();
  // With no row selected, Ctrl+C copies every row.
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ReadDelimited(QGuiApplication::clipboard()->text().toStdString(), '\t'), csv);

  Table()->selectRow(8);
  QTest::keyClick(Table(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ReadDelimited(QGuiApplication::clipboard()->text().toStdString(), '\t'),
            (std::vector<DelimitedLine>{csv[0], csv[9], csv[10]}));

  // Clicked out of order, they are pasted in the table's order, as a spreadsheet expects time to run.
  ClickRow(12);
  ClickRow(3, Qt::ControlModifier);
  ASSERT_EQ(Table()->selectionModel()->selectedRows().size(), 2);
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ReadDelimited(QGuiApplication::clipboard()->text().toStdString(), '\t'),
            (std::vector<DelimitedLine>{csv[0], csv[4], csv[13]}))
      << "rows 12 then 3 clicked";
}

// A run at another speed has other numbers from its first second on: the
// window, reopened during it, shows it afresh with nothing selected, and
// tells the views so, rather than keeping a row of the run before selected.
TEST_F(DataWindowTest, ReopenedDuringARunAtAnotherSpeedShowsItAfreshWithNothingSelected) {
  window.show();
  window.Follow(FirstSamples(6, 100), FrameOfReference(ViewFrame::Ground));
  ClickRow(2);
  ASSERT_TRUE(Table()->selectionModel()->hasSelection());
  // Closing leaves the window object, its model and its selection alive for the reopening below.
  window.close();

  const SampleLists atTen = FirstSamples(9, 10);
  // Guards the test's premise: if second 1 held the same positions at both speeds, showing the new
  // run afresh could not be told from keeping the old one.
  ASSERT_NE(atTen.lstX.List(1), FirstSamples(2, 100).lstX.List(1)) << "the two runs would show the same rows";
  // Watched from before the reopening, so the count covers only this Follow.
  QSignalSpy reset(Table()->model(), &QAbstractItemModel::modelReset);
  window.show();
  window.Follow(atTen, FrameOfReference(ViewFrame::Ground));
  EXPECT_EQ(reset.count(), 1) << "the views were not told that the rows are another run's";
  EXPECT_FALSE(Table()->selectionModel()->hasSelection()) << "a row of the run before is still selected";

  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
  // The run at 10 has more samples than the 9 followed; its first 10 lines are the headings and
  // those 9 rows.
  const std::vector<DelimitedLine> csv = ReadDelimited(ExportData(10, ViewFrame::Ground, NumberText(",")), ';');
  EXPECT_EQ(ReadDelimited(QGuiApplication::clipboard()->text().toStdString(), '\t'),
            std::vector<DelimitedLine>(csv.begin(), csv.begin() + 10))
      << "Ctrl+C copies the 9 rows of the run shown";
}

TEST_F(DataWindowTest, GrowsDuringARunAndANewRunShowsAfresh) {
  const FrameOfReference ground(ViewFrame::Ground);
  // Three rows to start; the spies below count only what later calls do.
  window.Follow(FirstSamples(3), ground);
  QSignalSpy inserted(Table()->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(Table()->model(), &QAbstractItemModel::modelReset);
  // From 3 to 4 samples one row is inserted; 4 again inserts nothing; 4 to 5 inserts one more: two
  // insertions in all, and no reset.
  window.Follow(FirstSamples(4), ground);
  window.Follow(FirstSamples(4), ground);
  window.Follow(FirstSamples(5), ground);
  EXPECT_EQ(inserted.count(), 2) << "a row a second";
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(Table()->model()->rowCount(), 5);
  EXPECT_EQ(Curves().at(QuantityName(Column::BallVy)).size(), 5);

  // Fewer samples than shown means another run, so the model is reset rather than shrunk.
  window.Follow(FirstSamples(1), ground);
  EXPECT_EQ(reset.count(), 1) << "a new run";
  EXPECT_EQ(Table()->model()->rowCount(), 1);
  EXPECT_EQ(Curves().at(QuantityName(Column::BallX)).size(), 1);

  // The same single sample seen from another frame also resets, since every heading and value
  // changes.
  window.Follow(FirstSamples(1), FrameOfReference(ViewFrame::Cart));
  EXPECT_EQ(reset.count(), 2) << "another frame";
  EXPECT_EQ(TableText()[0][1], ColumnHeading(Column::BallX, ViewFrame::Cart).toStdString());
  EXPECT_TRUE(Find<SampleGraph>("HeightGraph")->chart()->title().contains("seen from the cart"));
  EXPECT_TRUE(Find<SampleGraph>("VelocityGraph")->accessibleName().contains("seen from the cart"));
}

TEST_F(DataWindowTest, SavesTheCsvAndTheGraphWhereTheDialogsSay) {
  window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(ViewFrame::Ground));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  // SaveCsv returns while its dialog is still shown, so the test can find it and accept it.
  window.SaveCsv();
  QFileDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->selectedFiles().size(), 1);
  // The dialog proposes Trajectoire.csv in the working directory, which is the temporary one.
  EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()), QFileInfo(directory.filePath("Trajectoire.csv")));
  static_cast<QDialog*>(dialog)->accept();
  QFile csv(directory.filePath("Trajectoire.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll().toStdString(), ExportData(100, ViewFrame::Ground, NumberText(",")));

  window.SaveGraph();
  dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()), QFileInfo(directory.filePath(DataWindow::kGraphFileName)));
  static_cast<QDialog*>(dialog)->accept();
  const QImage graph(directory.filePath(DataWindow::kGraphFileName), "PNG");
  ASSERT_FALSE(graph.isNull());
  QSet<QRgb> colours;
  for (int y = 0; y < graph.height(); ++y) {
    // The mask drops alpha so only the colour is compared.
    for (int x = 0; x < graph.width(); ++x) colours.insert(graph.pixel(x, y) & 0xffffff);
  }
  // Each curve colour must appear in at least one pixel of the picture.
  for (const QRgb curve : {0x0072b2, 0xd55e00, 0x56b4e9, 0xe69f00, 0x009e73, 0xcc79a7}) {
    EXPECT_TRUE(colours.contains(curve)) << "no curve of colour " << std::hex << curve;
  }
}

// As desktop programs do: a name typed without an extension gets the dialog's, one with an extension keeps it.
TEST_F(DataWindowTest, ANameTypedWithoutAnExtensionGetsTheDialogs) {
  struct Case {
    bool graph;
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {false, "mesures", "mesures.csv"},
      {false, "mesures.txt", "mesures.txt"},
      {true, "courbes", "courbes.png"},
      {true, "courbes.PNG", "courbes.PNG"},
  };
  window.Follow(FirstSamples(3), FrameOfReference(ViewFrame::Ground));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const Case& c : cases) {
    // The same window opens a fresh dialog for each case.
    c.graph ? window.SaveGraph() : window.SaveCsv();
    QFileDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr) << c.typed;
    // The dialog's own line edit, found by its object name, stands in for the user typing a name.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromLatin1(c.typed));
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_TRUE(QFile::exists(directory.filePath(c.written))) << c.typed << " did not write " << c.written;
    // Only where an extension was added must no file with the bare typed name exist.
    if (std::string_view(c.typed) != c.written) {
      EXPECT_FALSE(QFile::exists(directory.filePath(c.typed))) << c.typed << " was written without an extension";
    }
  }
  // Read without a format hint, so the file must hold a picture that its contents identify.
  const QImage graph(directory.filePath("courbes.png"));
  EXPECT_FALSE(graph.isNull()) << "courbes.png is no picture";
}

// A file there is replaced only once the user says so, and nothing on the way
// is modal: a modal dialog of this window would hold its parent, the main
// window, and the toolkit's own question would run an event loop of its own
// in which a run there stands still.
TEST_F(DataWindowTest, AFileIsReplacedOnlyWhenTheUserSaysSoAndNothingHoldsTheMainWindow) {
  {
    // Known contents in the file the dialog proposes, so any replacement shows.
    QFile earlier(directory.filePath("Trajectoire.csv"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier\n");
  }
  window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(ViewFrame::Ground));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A question asked in a loop of its own is answered "No" from inside it, so that the test goes on.
  QTimer inALoop;
  bool askedInALoop = false;
  QObject::connect(&inALoop, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      askedInALoop = true;
      modal->close();
    }
  });
  // The timer runs only for the length of the accept call, so a question shown later, without its
  // own loop, is left for the test to answer.
  const auto accept = [&](QFileDialog* dialog) {
    inALoop.start(200);
    static_cast<QDialog*>(dialog)->accept();
    inALoop.stop();
  };

  window.SaveCsv();
  // A second call while the dialog is shown must not open another.
  window.SaveCsv();
  ASSERT_EQ(Visible<QFileDialog>().size(), 1u) << "a second click asked a second time";
  // No modal window means the main window stays usable.
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "the dialog is modal";
  accept(OpenDialog());
  EXPECT_FALSE(askedInALoop) << "the question ran an event loop of its own";
  std::vector<QMessageBox*> questions = Visible<QMessageBox>();
  ASSERT_EQ(questions.size(), 1u) << "nothing asked before replacing the file";
  EXPECT_TRUE(questions[0]->text().contains("Trajectoire.csv")) << questions[0]->text().toStdString();
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "the question is modal";
  // While the question waits, the earlier file is untouched.
  EXPECT_EQ(Contents("Trajectoire.csv"), "earlier\n");

  // No must keep the file and show the dialog again with the same name proposed.
  questions[0]->button(QMessageBox::No)->click();
  EXPECT_EQ(Contents("Trajectoire.csv"), "earlier\n") << "replaced after No";
  QFileDialog* again = OpenDialog();
  ASSERT_NE(again, nullptr) << "No did not go back to the dialog";
  EXPECT_EQ(QFileInfo(again->selectedFiles().value(0)), QFileInfo(directory.filePath("Trajectoire.csv")));
  accept(again);
  questions = Visible<QMessageBox>();
  ASSERT_EQ(questions.size(), 1u);
  // Yes writes the export over the earlier contents and leaves no dialog behind.
  questions[0]->button(QMessageBox::Yes)->click();
  EXPECT_EQ(Contents("Trajectoire.csv"), ExportData(100, ViewFrame::Ground, NumberText(",")));
  EXPECT_TRUE(Visible<QFileDialog>().empty());
}

// In a window too small for them the graphs scroll, but the picture holds each
// of them whole, at the size that shows its texts.
TEST_F(DataWindowTest, SaveGraphWritesEveryGraphWholeFromASmallWindow) {
  window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(ViewFrame::Ground));
  // 640 by 300 is smaller than the three graphs at their readable sizes, so they scroll in the
  // window.
  window.resize(640, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Pending layout events are handled before the picture is written.
  QCoreApplication::processEvents();
  const QString file = directory.filePath("small.png");
  window.WriteGraph(file);
  const QImage graph(file, "PNG");
  ASSERT_FALSE(graph.isNull());
  int width = 0;
  int height = 0;
  // The picture must be at least as wide as the widest graph and as tall as the three stacked: for
  // example readable heights of 300, 300 and 250 need 850 rows.
  for (const char* name : {"XGraph", "HeightGraph", "VelocityGraph"}) {
    const QSize readable = Find<SampleGraph>(name)->ReadableSize();
    width = std::max(width, readable.width());
    height += readable.height();
  }
  EXPECT_GE(graph.width(), width);
  EXPECT_GE(graph.height(), height) << "the three graphs, one below the other";
}

TEST_F(DataWindowTest, AFileThatCannotBeWrittenIsSaidAndNoneIsLeft) {
  window.Follow(FirstSamples(3), FrameOfReference(ViewFrame::Ground));
  // The subdirectory "missing" was never made in the fresh directory, so the file cannot be
  // created.
  const QString missing = directory.filePath("missing/Trajectoire.csv");
  window.WriteCsv(missing);
  EXPECT_FALSE(QFile::exists(missing));
  QMessageBox* box = window.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  // The message names the full path that failed.
  EXPECT_TRUE(box->text().contains(missing)) << box->text().toStdString();
  EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "the message holds the main window";
}

TEST_F(DataWindowTest, ZoomScalesLinesMarksAndTexts) {
  // No run is followed: the zoom acts on the pens, markers and fonts alone.
  auto* positions = Find<SampleGraph>("XGraph");
  auto* ball = static_cast<QLineSeries*>(positions->chart()->series().first());
  const double lineWidth = ball->pen().widthF();
  const double markSize = ball->markerSize();
  const double titlePoints = positions->chart()->titleFont().pointSizeF();
  const double tablePoints = Table()->font().pointSizeF();
  // Zoom 2 doubles each size measured before it.
  window.SetZoom(2);
  EXPECT_DOUBLE_EQ(ball->pen().widthF(), 2 * lineWidth);
  EXPECT_DOUBLE_EQ(ball->markerSize(), 2 * markSize);
  EXPECT_DOUBLE_EQ(positions->chart()->titleFont().pointSizeF(), 2 * titlePoints);
  EXPECT_DOUBLE_EQ(Table()->font().pointSizeF(), 2 * tablePoints);
  // The axis labels are compared with twice the title's size at zoom 1, so at zoom 2 they match
  // the title's size.
  EXPECT_DOUBLE_EQ(positions->chart()->axes().first()->labelsFont().pointSizeF(), 2 * titlePoints);
}

TEST_F(DataWindowTest, ScreenReadersFindATableWithHeadingsAndNamedGraphs) {
  window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(ViewFrame::Ground));
  window.show();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  // The table's eight columns and 17 rows, one per second.
  EXPECT_EQ(cells->columnCount(), 8);
  EXPECT_EQ(cells->rowCount(), 17);
  EXPECT_EQ(cells->cellAt(2, 1)->text(QAccessible::Name).toStdString(), Csv(ViewFrame::Ground)[3][1]);
  EXPECT_TRUE(cells->columnDescription(1).contains("ball x")) << cells->columnDescription(1).toStdString();

  for (const char* name : {"XGraph", "HeightGraph", "VelocityGraph"}) {
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(Find(name));
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(graph->text(QAccessible::Name).isEmpty()) << name;
    EXPECT_FALSE(graph->text(QAccessible::Description).isEmpty()) << name;
  }
}

// The ball and the reference ball are always at the same height: both curves
// show along their whole length, the ball's as a wide line under the other's
// dashes, and the graph says that they coincide.
TEST_F(DataWindowTest, BothHeightCurvesShowWhereTheyCoincide) {
  window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(ViewFrame::Ground));
  // Large enough that the height curve runs over 500 pixels, the length below which the counts
  // would not tell a hidden line from a shown one.
  window.resize(1200, 820);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* heights = Find<SampleGraph>("HeightGraph");
  QCoreApplication::processEvents();
  const QImage image = heights->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // At ratio 1 one image pixel is one unit of mapToPosition, so pixel counts compare with the
  // curve's length.
  ASSERT_EQ(image.devicePixelRatio(), 1.0);

  // The curve's length on screen, from its points.
  QAbstractSeries* ball = heights->chart()->series().first();
  const QList<QPointF> points = static_cast<QLineSeries*>(ball)->points();
  double length = 0;
  // Sums the on-screen lengths between consecutive points.
  for (int at = 1; at < points.size(); ++at) {
    const QPointF step =
        heights->chart()->mapToPosition(points[at], ball) - heights->chart()->mapToPosition(points[at - 1], ball);
    length += std::hypot(step.x(), step.y());
  }
  ASSERT_GT(length, 500) << "the curve is drawn large enough to measure";
  // Counts pixels within 24 of the colour in each of red, green and blue, so antialiased edges
  // still count.
  const auto pixelsOf = [&image](QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        count += std::abs(qRed(pixel) - qRed(colour)) <= 24 && std::abs(qGreen(pixel) - qGreen(colour)) <= 24 &&
                 std::abs(qBlue(pixel) - qBlue(colour)) <= 24;
      }
    }
    return count;
  };
  // A line that shows along its length has at least a pixel or so of its own
  // colour across it; one hidden under dashes shows only in their gaps.
  EXPECT_GT(pixelsOf(qRgb(0xd5, 0x5e, 0x00)), 1.5 * length) << "the ball's height, under the reference ball's";
  EXPECT_GT(pixelsOf(qRgb(0xe6, 0x9f, 0x00)), 0.8 * length) << "the reference ball's height, over the ball's";
  EXPECT_TRUE(heights->accessibleDescription().contains("coincide")) << heights->accessibleDescription().toStdString();
}

// The platform adds the program's name after a window's title.
TEST_F(DataWindowTest, ItsTitleLeavesTheProgramsNameToThePlatform) {
  EXPECT_FALSE(window.windowTitle().contains("Trajectoire")) << window.windowTitle().toStdString();
  EXPECT_FALSE(window.windowTitle().isEmpty());
}

TEST_F(DataWindowTest, TAndEscapeCloseIt) {
  // The window is shown again before each key, since the key before hid it.
  for (const Qt::Key key : {Qt::Key_T, Qt::Key_Escape}) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Table()->setFocus();
    QTest::keyClick(Table(), key);
    EXPECT_FALSE(window.isVisible()) << QKeySequence(key).toString().toStdString();
  }
}

struct PlaceCase {
  const char* name;
  // Screen, main window frame and picture, and the place DataWindowPlace must return for them.
  QRect screen, frame, picture;
  QRect expected;
};

// The main window's frame and picture as the program lays them out on each
// screen: the data window opens beside the frame where that leaves it 480
// pixels, otherwise below the picture, and never on the throw.
TEST(DataWindowPlaceTest, LeavesTheThrowInSight) {
  // At 1920x1080 the frame ends at x 1349, leaving 571 on its right, so the window goes there. At
  // 1024x768 neither side leaves 480, so it takes the 246 rows below the picture's bottom, 88 +
  // 434 = 522. "short" has only 136 rows below, so it still gets 200 rows at the screen's bottom,
  // over the picture's last ones.
  const PlaceCase cases[] = {
      {"1024x768", {0, 0, 1024, 768}, {124, 78, 776, 546}, {133, 88, 760, 434}, {0, 522, 1024, 246}},
      {"1280x800", {0, 0, 1280, 800}, {252, 127, 776, 546}, {261, 137, 760, 434}, {0, 571, 1280, 229}},
      {"1920x1080", {0, 0, 1920, 1080}, {572, 176, 777, 553}, {580, 192, 761, 435}, {1349, 0, 571, 1080}},
      {"frame on the right", {0, 0, 1920, 1080}, {1100, 180, 776, 546}, {1109, 190, 760, 434}, {0, 0, 1100, 1080}},
      {"second screen", {1920, 0, 1280, 800}, {2172, 127, 776, 546}, {2181, 137, 760, 434}, {1920, 571, 1280, 229}},
      // 1024x384 at 200%: the frame fitted to 512x192.
      {"too short", {0, 0, 512, 192}, {0, 0, 512, 180}, {5, 6, 502, 130}, {0, 0, 512, 192}},
      {"short", {0, 0, 1024, 600}, {124, 20, 776, 546}, {133, 30, 760, 434}, {0, 400, 1024, 200}},
  };
  for (const PlaceCase& c : cases) {
    const QRect place = DataWindowPlace(c.screen, c.frame, c.picture);
    EXPECT_EQ(place, c.expected) << c.name;
    // Only where at least 200 rows are free below the picture must the window stay off it.
    if (c.screen.bottom() - c.picture.bottom() >= 200) {
      EXPECT_FALSE(place.intersects(c.picture)) << c.name;
    }
    EXPECT_TRUE(c.screen.contains(place)) << c.name;
  }
}

// Every text a graph draws, as its items hold it after the chart's layout:
// the title, the legend, the axes' titles and labels.
QStringList ShownTexts(SampleGraph* graph) {
  QStringList texts;
  for (QGraphicsItem* item : graph->scene()->items()) {
    if (!item->isVisible()) continue;
    if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item)) texts << text->toPlainText();
    if (const auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
  }
  return texts;
}

struct ReadableCase {
  QSize window;
  // The zoom each case passes to SetZoom.
  double zoom;  // 2: as at QT_SCALE_FACTOR 2 on a screen twice the size
};

// Full screens, half a projector, a short window below the throw, at 100% and
// 200%, in English and French, seen from the ground and from the cart (two
// lines of title): nothing is shortened with "...", every label of the axes
// shows, and the graphs that do not fit scroll rather than shrink.
TEST(DataWindowReadableTest, EveryTextShowsWholeAtTheSizesALessonUses) {
  // Twelve size and zoom pairs, each run for two languages and two frames.
  const ReadableCase cases[] = {{{1024, 768}, 1}, {{1280, 800}, 1}, {{1920, 1080}, 1}, {{960, 1080}, 1},
                                {{1024, 384}, 1}, {{1024, 246}, 1}, {{1920, 1080}, 2}, {{1280, 800}, 2},
                                {{960, 1080}, 2}, {{1024, 384}, 2}, {{640, 400}, 1},   {{512, 192}, 1}};
  // Axis labels each graph must show, the last four of each list being the time axis.
  const std::map<const char*, QStringList> labels = {
      {"XGraph", {"0", "100", "200", "300", "400", "500", "600", "700", "800", "4", "8", "12", "16"}},
      {"HeightGraph", {"0", "50", "100", "150", "200", "250", "300", "350", "400", "4", "8", "12", "16"}},
      {"VelocityGraph", {"-90", "-60", "-30", "0", "30", "60", "90", "4", "8", "12", "16"}}};
  for (const QLocale::Language language : {QLocale::English, QLocale::French}) {
    Translations translations{QLocale(language)};
    // Installed before the window is built, so that window's texts are in this language.
    translations.Install();
    DataWindow window(nullptr);
    for (const ViewFrame view : {ViewFrame::Ground, ViewFrame::Cart}) {
      window.Follow(SamplesOfRun(100, NumberText(",")), FrameOfReference(view));
      for (const ReadableCase& c : cases) {
        window.SetZoom(c.zoom);
        window.resize(c.window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Events are handled twice after showing, before anything is measured.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (const auto& [name, numbers] : labels) {
          auto* graph = window.findChild<SampleGraph*>(name);
          SCOPED_TRACE(QLocale::languageToString(language).toStdString() + ", " + name + ", " +
                       std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()) + " at " +
                       std::to_string(c.zoom) + (view == ViewFrame::Cart ? ", seen from the cart" : ""));
          // A graph never gets smaller than its readable size; a window too small for it scrolls.
          EXPECT_GE(graph->height(), graph->ReadableSize().height());
          EXPECT_GE(graph->width(), graph->ReadableSize().width());
          const QStringList texts = ShownTexts(graph);
          for (const QString& text : texts) {
            // Both three points and the single ellipsis character count as shortened.
            EXPECT_FALSE(text.contains("...") || text.contains(u'\u2026')) << "shortened: " << text.toStdString();
          }
          for (const QAbstractSeries* series : graph->chart()->series()) {
            // Each series must have its name shown in the legend.
            EXPECT_TRUE(texts.contains(series->name())) << "no legend for " << series->name().toStdString();
          }
          for (const QString& number : numbers) {
            EXPECT_TRUE(texts.contains(number)) << "no label " << number.toStdString();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace trajectoire::testing
