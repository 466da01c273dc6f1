#pragma once

#include <QWidget>
#include <array>

#include "animation/sample_lists.h"
#include "lesson/frame_of_reference.h"
#include "picture_files/write_failure.h"

class QPushButton;
class QTableView;

namespace trajectoire {

class SampleGraph;
class SampleTableModel;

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
  // Lines and texts `zoom` times their size, for a projector.
  void SetZoom(double zoom);

  // Puts the selected rows, or all when none is, on the clipboard with the
  // headings, tab-separated, as spreadsheets paste columns.
  void Copy();
  // Ask for a file, starting on Trajectoire.csv or kGraphFileName in the current directory.
  void SaveCsv();
  void SaveGraph();
  // Write, all or nothing; a failure is said in a message and leaves an earlier file as it was.
  void WriteCsv(const QString& fileName);
  void WriteGraph(const QString& fileName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateActions();
  void SetTabOrder();
  void DescribeGraphs(ViewFrame view);
  void SizeColumns();
  std::array<SampleGraph*, 3> Graphs() const { return {xGraph_, heightGraph_, velocityGraph_}; }
  // Says that `fileName` could not be written, in `sentence` with "%1" for its full path, and why.
  void ShowWriteError(const QString& sentence, const QString& fileName, const WriteFailure& reason);

  double baseFontPoints_;
  ViewFrame view_ = ViewFrame::Ground;
  SampleTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QWidget* graphs_ = nullptr;
  SampleGraph* xGraph_ = nullptr;
  SampleGraph* heightGraph_ = nullptr;
  SampleGraph* velocityGraph_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* csvButton_ = nullptr;
  QPushButton* graphButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace trajectoire
