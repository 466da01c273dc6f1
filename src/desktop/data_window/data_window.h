#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "experiment/sample_lists.h"
#include "lesson/frame_of_reference.h"
#include "picture_files/write_failure.h"

class QGridLayout;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTableView;

namespace trajectoire {

class SampleGraph;
class SampleTableModel;

// Where the data window first opens, on a screen whose room is `screen`, so
// that the throw stays in sight: beside the main window's frame where the
// screen is wide enough for it, on the right by preference, otherwise below
// the picture, across the screen; on a screen too short for that, over the
// picture's foot, the top of the throw still in sight.
QRect DataWindowPlace(const QRect& screen, const QRect& frame, const QRect& picture);

// The samples of the current or last run as data, in a window of its own
// that can go to another screen: a table of the numbers, graphs of them
// against time, the clipboard, a CSV file and a picture of the graphs.
// It follows a run once a simulated second, as the clock does.
class DataWindow final : public QWidget {
  Q_OBJECT

 public:
  // The name "Save graph" starts on, in the current directory.
  static inline const QString kGraphFileName = QStringLiteral("Trajectoire-graph.png");

  explicit DataWindow(QWidget* parent);

  // Shows the samples seen in `frame`: new ones are added to the table and
  // the curves; a new run, or another frame, shows them afresh.
  void Follow(const SampleLists& samples, const FrameOfReference& frame);
  // Lines and texts `zoom` times their size, for a projector; Ctrl+Plus,
  // Ctrl+Minus and Ctrl+0 in the window step it.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // Opens at DataWindowPlace the first time it is shown; later the window
  // stays where the user left it.
  void PlaceBeside(const QRect& frame, const QRect& picture);

  // Puts the selected rows, or all when none is, on the clipboard with the
  // headings, tab-separated, as spreadsheets paste columns.
  void Copy();
  // Ask for a file, starting on Trajectoire.csv or kGraphFileName in the current directory; a
  // name without an extension gets ".csv" or ".png". Neither the dialog nor its question before
  // a file is replaced holds the main window: a run there can be held, stopped or quit meanwhile.
  void SaveCsv();
  void SaveGraph();
  // Write, all or nothing; a failure is said in a message and leaves an earlier file as it was.
  void WriteCsv(const QString& fileName);
  void WriteGraph(const QString& fileName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void CreateActions();
  void SetTabOrder();
  // What a save asks for, and the dialog or question that asks it, one at a time.
  struct SaveKind {
    QString title;
    QString filter;
    QString suffix;
    void (DataWindow::*write)(const QString&);
    QPointer<QWidget> asking = nullptr;
  };
  void AskForFile(SaveKind& kind, const QString& fileName);
  void AskToReplace(SaveKind& kind, const QString& fileName);
  void DescribeGraphs(ViewFrame view);
  void SizeColumns();
  // As many graphs side by side as the width shows whole, the rest below;
  // the graphs scroll where the window is too small for them.
  void ArrangeGraphs();
  std::array<SampleGraph*, 3> Graphs() const { return {xGraph_, heightGraph_, velocityGraph_}; }
  // Says that `fileName` could not be written, in `sentence` with "%1" for its full path, and why.

  double baseFontPoints_;
  double zoom_ = 1;
  bool placed_ = false;
  bool splitterSized_ = false;
  int graphColumns_ = 0;
  ViewFrame view_ = ViewFrame::Ground;
  ExperimentValues experiment_;  // the run's whose samples it shows, for its CSV
  SampleTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QWidget* graphs_ = nullptr;
  QGridLayout* graphGrid_ = nullptr;
  QScrollArea* graphScroll_ = nullptr;
  QSplitter* splitter_ = nullptr;
  SampleGraph* xGraph_ = nullptr;
  SampleGraph* heightGraph_ = nullptr;
  SampleGraph* velocityGraph_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* csvButton_ = nullptr;
  QPushButton* graphButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  SaveKind csvSave_;
  SaveKind graphSave_;
};

}  // namespace trajectoire
