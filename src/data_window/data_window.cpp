/*
 * Shows a run's samples in a window of their own: a table fed by SampleTableModel, three
 * SampleGraph widgets beneath it in a splitter, and buttons and shortcuts for the clipboard, a CSV
 * file and a PNG of the graphs. Each call to Follow turns the samples into rows for the given
 * frame and hands them to the graphs and the model. It retitles the graphs only when the frame
 * changes and resizes the columns only when the headings change. Saving goes through non-blocking
 * file dialogs whose chosen name reaches WriteCsv or WriteGraph; these write atomically and report
 * a failure in a message box.
 */
#include "data_window/data_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <algorithm>
#include <span>

#include "data_export/column_headings.h"
#include "data_export/data_export.h"
#include "data_window/sample_graph.h"
#include "data_window/sample_table_model.h"
#include "language/write_failure_text.h"
#include "picture_files/atomic_file.h"
#include "sample_data/delimited_text.h"
#include "sample_data/sample_rows.h"

namespace trajectoire {
namespace {

// Colours told apart by colour-blind eyes and on a washed-out projector
// (Okabe and Ito's); the reference ball's curves are dashed.
const QColor kBlue(0x00, 0x72, 0xb2);
const QColor kSkyBlue(0x56, 0xb4, 0xe9);
const QColor kVermillion(0xd5, 0x5e, 0x00);
const QColor kOrange(0xe6, 0x9f, 0x00);
const QColor kBluishGreen(0x00, 0x9e, 0x73);
const QColor kReddishPurple(0xcc, 0x79, 0xa7);

// The window's size at the laid-out size, in pixels, where the screen has room.
constexpr int kWidth = 1200;
// Both are clamped to the screen's available room at construction.
constexpr int kHeight = 820;

// A view of the array's bytes, with no copy; it stays valid only while `bytes` lives unchanged,
// which holds because each caller writes at once.
std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

QFileDialog* SaveDialog(QWidget* parent, const QString& title, const QString& fileName, const QString& filter) {
  // Starts in the process's current directory, with `fileName` preselected.
  auto* dialog = new QFileDialog(parent, title, QDir::currentPath(), filter);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->selectFile(fileName);
  // The dialog deletes itself once closed, since no caller keeps its pointer after open().
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}

}  // namespace

DataWindow::DataWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), baseFontPoints_(QApplication::font().pointSizeF()) {
  setObjectName(QStringLiteral("DataWindow"));
  setWindowTitle(tr("Trajectoire: the samples"));
  // Controls come first: each later step uses the pointers set here, and SetZoom(1) sizes the
  // columns of the table built here.
  CreateControls();
  CreateActions();
  SetTabOrder();
  // view_ starts at Ground, so the graphs get their titles once here; Follow retitles them only
  // when the frame changes.
  DescribeGraphs(ViewFrame::Ground);
  SetZoom(1);
  const QRect room = screen()->availableGeometry();
  // E.g. where the screen's room is 1366 by 728, the window opens at 1200 by 728.
  resize(std::min(kWidth, room.width()), std::min(kHeight, room.height()));
}

void DataWindow::CreateControls() {
  // The model is parented to the window; the widgets are made without a parent and taken over by
  // the layouts that hold them.
  model_ = new SampleTableModel(this);
  table_ = new QTableView;
  table_->setObjectName(QStringLiteral("SampleTable"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->setAccessibleName(tr("Samples, one a simulated second"));
  // Lets eventFilter take Ctrl+C from the table before the table handles it.
  table_->installEventFilter(this);

  const auto graph = [](std::vector<Curve> curves, const ValueAxis& axis, const char* name) {
    auto* sampleGraph = new SampleGraph(std::move(curves), axis, nullptr);
    sampleGraph->setObjectName(QLatin1String(name));
    return sampleGraph;
  };
  xGraph_ = graph({{Column::BallX, kBlue, Qt::SolidLine}, {Column::ReferenceX, kSkyBlue, Qt::DashLine, true}},
                  {tr("x (units)"), 0, 800, 100}, "XGraph");
  heightGraph_ =
      graph({{Column::BallHeight, kVermillion, Qt::SolidLine}, {Column::ReferenceHeight, kOrange, Qt::DashLine, true}},
            {tr("height (units)"), 0, 400, 50}, "HeightGraph");
  velocityGraph_ =
      graph({{Column::BallVx, kBluishGreen, Qt::SolidLine}, {Column::BallVy, kReddishPurple, Qt::SolidLine}},
            {tr("velocity (units/s)"), -90, 90, 30}, "VelocityGraph");
  graphs_ = new QWidget;
  auto* graphsLayout = new QHBoxLayout(graphs_);
  graphsLayout->setContentsMargins(0, 0, 0, 0);
  for (SampleGraph* sampleGraph : Graphs()) graphsLayout->addWidget(sampleGraph);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(table_);
  splitter->addWidget(graphs_);
  // Any extra height goes to the graphs, at index 1, not to the table.
  splitter->setStretchFactor(1, 1);

  const auto button = [this](const QString& text, const QString& toolTip, const char* name, auto slot) {
    auto* pushButton = new QPushButton(text);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setToolTip(toolTip);
    pushButton->setAutoDefault(false);
    // `slot` may be a DataWindow member or a QWidget one, as close is.
    connect(pushButton, &QPushButton::clicked, this, slot);
    return pushButton;
  };
  copyButton_ =
      button(tr("Copy"), tr("The selected rows, or all of them, with the headings, for a spreadsheet (Ctrl+C)"),
             "cmdCopy", &DataWindow::Copy);
  csvButton_ = button(tr("Save as CSV"), tr("The table as a CSV file (Ctrl+S)"), "cmdSaveCsv", &DataWindow::SaveCsv);
  graphButton_ =
      button(tr("Save graph"), tr("The graphs as a PNG picture (Ctrl+G)"), "cmdSaveGraph", &DataWindow::SaveGraph);
  closeButton_ = button(tr("Close"), tr("Closes this window (T, Escape)"), "cmdCloseData", &QWidget::close);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* pushButton : {copyButton_, csvButton_, graphButton_}) buttons->addWidget(pushButton);
  buttons->addStretch();
  buttons->addWidget(closeButton_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
}

void DataWindow::CreateActions() {
  // Each action is added to the window, so its keys work whichever child has the focus.
  const auto act = [this](const QList<QKeySequence>& keys, auto slot) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
  };
  act({QKeySequence::Copy}, [this] { Copy(); });
  act({QKeySequence::Save}, [this] { SaveCsv(); });
  act({Qt::CTRL | Qt::Key_G}, [this] { SaveGraph(); });
  act({Qt::Key_T, Qt::Key_Escape}, [this] { close(); });
}

// The table would copy only its current cell; it copies whole rows with the headings instead.
bool DataWindow::eventFilter(QObject* watched, QEvent* event) {
  // Takes only copy keys aimed at the table; every other event goes to the usual filtering.
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (watched != table_ || !isKey || static_cast<QKeyEvent*>(event) != QKeySequence::Copy) {
    return QWidget::eventFilter(watched, event);
  }
  // ShortcutOverride comes before the KeyPress; accepting it keeps the window's own Copy action
  // from firing, so the key arrives as a KeyPress and Copy runs once, not twice.
  event->accept();
  if (event->type() == QEvent::KeyPress) Copy();
  return true;
}

void DataWindow::SetTabOrder() {
  QWidget::setTabOrder(table_, xGraph_);
  QWidget::setTabOrder(xGraph_, heightGraph_);
  QWidget::setTabOrder(heightGraph_, velocityGraph_);
  QWidget::setTabOrder(velocityGraph_, copyButton_);
  QWidget::setTabOrder(copyButton_, csvButton_);
  QWidget::setTabOrder(csvButton_, graphButton_);
  QWidget::setTabOrder(graphButton_, closeButton_);
  // The focus starts on the table, the first stop of the order.
  table_->setFocus();
}

void DataWindow::DescribeGraphs(ViewFrame view) {
  view_ = view;
  const auto title = [view](const QString& what) {
    // In the cart's frame each title gets a second part; tr is the class's static one, so the
    // lambda needs no `this`.
    return view == ViewFrame::Cart ? QStringList{what, tr("seen from the cart")} : QStringList{what};
  };
  xGraph_->Describe(title(tr("x against time")), tr("The x of the ball and of the reference ball, once a second."));
  heightGraph_->Describe(title(tr("Height against time")),
                         tr("The height of the ball and of the reference ball, once a second."));
  velocityGraph_->Describe(title(tr("Velocity against time")),
                           tr("The horizontal and the vertical velocity of the ball, once a second."));
}

void DataWindow::Follow(const SampleLists& samples, const FrameOfReference& frame) {
  std::vector<SampleRow> rows = SampleRows(samples, frame);
  // Only a change of frame retitles the graphs, which keeps this once-a-second path light.
  if (frame.view() != view_) DescribeGraphs(frame.view());
  for (SampleGraph* graph : Graphs()) graph->Show(rows);
  ColumnHeadings headings = ColumnHeadingsSeenFrom(frame.view());
  // Compared before the headings move into the model; a change of frame gives other headings and
  // one resize of the columns.
  const bool otherHeadings = headings != model_->headings();
  model_->Show(std::move(rows), std::move(headings), samples.numbers);
  if (otherHeadings) SizeColumns();
}

// Sized once for their headings and the widest number a sample can have, not
// again at every row: measuring the rows' texts would cost the run its pace.
void DataWindow::SizeColumns() {
  const QFontMetrics metrics(table_->font());
  QHeaderView* header = table_->horizontalHeader();
  // Room for "-000.0000", the widest number a sample is taken to have, plus two average characters
  // of padding; a heading wider than that keeps its own width.
  const int numberWidth = metrics.horizontalAdvance(QStringLiteral("-000.0000")) + 2 * metrics.averageCharWidth();
  for (int column = 0; column < kColumnCount; ++column) {
    header->resizeSection(column, std::max(header->sectionSizeHint(column), numberWidth));
  }
  // A row is as tall as the font plus one average character.
  table_->verticalHeader()->setDefaultSectionSize(metrics.height() + metrics.averageCharWidth());
}

void DataWindow::SetZoom(double zoom) {
  QFont zoomed = QApplication::font();
  // E.g. a base of 10 points at zoom 1.5 gives 15 points; a later zoom of 2 gives 20, not 30.
  zoomed.setPointSizeF(baseFontPoints_ * zoom);
  setFont(zoomed);
  // The graphs get the zoom for their lines and the zoomed font for their texts.
  for (SampleGraph* graph : Graphs()) graph->SetZoom(zoom, zoomed);
  // A new font means new widths, so the columns are sized again.
  SizeColumns();
}

void DataWindow::Copy() {
  QModelIndexList selected = table_->selectionModel()->selectedRows();
  // Sorted so the rows are copied in table order, not in the order they were selected.
  std::sort(selected.begin(), selected.end());
  std::vector<SampleRow> rows;
  for (const QModelIndex& index : selected) rows.push_back(model_->rows().at(index.row()));
  // With nothing selected, every row is copied.
  if (selected.isEmpty()) rows = model_->rows();
  // Uses the headings and numbers the model holds, so the clipboard matches the table.
  const std::string text = TabSeparatedText(rows, model_->headings(), model_->numbers());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// The dialogs do not block: a run in the main window goes on meanwhile.
void DataWindow::SaveCsv() {
  QFileDialog* dialog =
      SaveDialog(this, tr("Save the samples as CSV"), QString::fromLatin1(kDataFileName), tr("CSV files (*.csv)"));
  connect(dialog, &QFileDialog::fileSelected, this, &DataWindow::WriteCsv);
  // open() returns at once; the chosen name comes later through fileSelected, and a cancelled
  // dialog writes nothing.
  dialog->open();
}

void DataWindow::SaveGraph() {
  QFileDialog* dialog =
      SaveDialog(this, tr("Save the graphs as a PNG picture"), kGraphFileName, tr("PNG pictures (*.png)"));
  connect(dialog, &QFileDialog::fileSelected, this, &DataWindow::WriteGraph);
  dialog->open();
}

void DataWindow::WriteCsv(const QString& fileName) {
  // The CSV holds every row, whatever is selected.
  const QByteArray csv = QByteArray::fromStdString(CsvText(model_->rows(), model_->headings(), model_->numbers()));
  // encodeName gives the name as the file system's bytes; a reason comes back only when the write
  // fails.
  if (const auto reason = WriteFileAtomically(QFile::encodeName(fileName).toStdString(), Bytes(csv))) {
    ShowWriteError(tr("The samples could not be saved to \"%1\"."), fileName, *reason);
  }
}

// The graphs as they are on screen, both in one picture.
void DataWindow::WriteGraph(const QString& fileName) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is built in memory first, so the file is written in one atomic step, as the CSV is.
  graphs_->grab().toImage().save(&buffer, "PNG");
  if (const auto reason = WriteFileAtomically(QFile::encodeName(fileName).toStdString(), Bytes(png))) {
    ShowWriteError(tr("The graphs could not be saved to \"%1\"."), fileName, *reason);
  }
}

void DataWindow::ShowWriteError(const QString& sentence, const QString& fileName, const WriteFailure& reason) {
  // Shows the full path, decoded from the same bytes the write used.
  const QString path = QFile::decodeName(FullPath(QFile::encodeName(fileName).toStdString()).c_str());
  auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(),
                              sentence.arg(path) + '\n' + WordWriteFailure(reason), QMessageBox::Ok, this);
  // Does not block, like the dialogs; the box deletes itself once closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace trajectoire
