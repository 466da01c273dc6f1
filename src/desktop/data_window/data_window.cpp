#include "data_window/data_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "data_export/column_headings.h"
#include "data_export/data_export.h"
#include "data_window/sample_graph.h"
#include "data_window/sample_table_model.h"
#include "file_messages/write_error.h"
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
constexpr int kHeight = 820;
// Beside the main window's frame only where that leaves a window this wide.
constexpr int kLeastWidthBeside = 480;
// Below the picture at least this high, over the picture's foot where the screen is too short.
constexpr int kLeastHeightBelow = 200;
// The zooms Ctrl+Plus and Ctrl+Minus step through, as browsers do.
constexpr std::array kZooms{0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
constexpr int kTableRowsAtLeast = 3;

std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

QRect DataWindowPlace(const QRect& screen, const QRect& frame, const QRect& picture) {
  const QRect right(QPoint(frame.right() + 1, screen.top()), screen.bottomRight());
  const QRect left(screen.topLeft(), QPoint(frame.left() - 1, screen.bottom()));
  if (right.width() >= kLeastWidthBeside) return right;
  if (left.width() >= kLeastWidthBeside) return left;
  const int top = std::min(picture.bottom() + 1, screen.bottom() + 1 - kLeastHeightBelow);
  return {QPoint(screen.left(), std::max(screen.top(), top)), screen.bottomRight()};
}

DataWindow::DataWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), baseFontPoints_(QApplication::font().pointSizeF()) {
  setObjectName(QStringLiteral("DataWindow"));
  // The platform adds the program's name after it.
  setWindowTitle(tr("The samples"));
  csvSave_ = {tr("Save the samples as CSV"), tr("CSV files (*.csv)"), QStringLiteral("csv"), &DataWindow::WriteCsv};
  graphSave_ = {tr("Save the graphs as a PNG picture"), tr("PNG pictures (*.png)"), QStringLiteral("png"),
                &DataWindow::WriteGraph};
  CreateControls();
  CreateActions();
  SetTabOrder();
  DescribeGraphs(ViewFrame::Ground);
  SetZoom(1);
  const QRect room = screen()->availableGeometry();
  resize(std::min(kWidth, room.width()), std::min(kHeight, room.height()));
}

void DataWindow::CreateControls() {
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
  table_->installEventFilter(this);

  const auto graph = [](std::vector<Curve> curves, const ValueAxis& axis, const char* name) {
    auto* sampleGraph = new SampleGraph(std::move(curves), axis, nullptr);
    sampleGraph->setObjectName(QLatin1String(name));
    return sampleGraph;
  };
  xGraph_ = graph({{Column::BallX, kBlue, Qt::SolidLine}, {Column::ReferenceX, kSkyBlue, Qt::DashLine, true}},
                  {tr("x (units)"), 0, 800, 100}, "XGraph");
  // Both balls are always at the same height: the reference ball's dashes lie on the ball's wide line.
  heightGraph_ = graph({{.column = Column::BallHeight, .colour = kVermillion, .style = Qt::SolidLine, .wide = true},
                        {Column::ReferenceHeight, kOrange, Qt::DashLine, true}},
                       {tr("height (units)"), 0, 400, 50}, "HeightGraph");
  velocityGraph_ =
      graph({{Column::BallVx, kBluishGreen, Qt::SolidLine}, {Column::BallVy, kReddishPurple, Qt::SolidLine}},
            {tr("velocity (units/s)"), -90, 90, 30}, "VelocityGraph");
  graphs_ = new QWidget;
  graphGrid_ = new QGridLayout(graphs_);
  graphGrid_->setContentsMargins(0, 0, 0, 0);
  graphScroll_ = new QScrollArea;
  graphScroll_->setObjectName(QStringLiteral("GraphArea"));
  graphScroll_->setWidgetResizable(true);
  graphScroll_->setFrameShape(QFrame::NoFrame);
  graphScroll_->setFocusPolicy(Qt::NoFocus);
  graphScroll_->setWidget(graphs_);
  graphScroll_->viewport()->installEventFilter(this);
  ArrangeGraphs();

  splitter_ = new QSplitter(Qt::Vertical);
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(table_);
  splitter_->addWidget(graphScroll_);
  splitter_->setStretchFactor(1, 1);

  const auto button = [this](const QString& text, const QString& toolTip, const char* name, auto slot) {
    auto* pushButton = new QPushButton(text);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setToolTip(toolTip);
    pushButton->setAutoDefault(false);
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
  // Too short for the table and a row of graphs, the whole page scrolls.
  auto* page = new QScrollArea;
  page->setObjectName(QStringLiteral("DataPage"));
  page->setWidgetResizable(true);
  page->setFrameShape(QFrame::NoFrame);
  page->setFocusPolicy(Qt::NoFocus);
  page->setWidget(splitter_);
  layout->addWidget(page, 1);
  layout->addLayout(buttons);
}

void DataWindow::CreateActions() {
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
  act({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, [this] {
    const auto larger = std::ranges::upper_bound(kZooms, zoom_ + 1e-6);
    if (larger != kZooms.end()) SetZoom(*larger);
  });
  act({Qt::CTRL | Qt::Key_Minus}, [this] {
    const auto smaller = std::ranges::lower_bound(kZooms, zoom_ - 1e-6);
    if (smaller != kZooms.begin()) SetZoom(*std::prev(smaller));
  });
  act({Qt::CTRL | Qt::Key_0}, [this] { SetZoom(1); });
}

// The table would copy only its current cell; it copies whole rows with the headings instead.
bool DataWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == graphScroll_->viewport() && event->type() == QEvent::Resize) ArrangeGraphs();
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (watched != table_ || !isKey || static_cast<QKeyEvent*>(event) != QKeySequence::Copy) {
    return QWidget::eventFilter(watched, event);
  }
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
  table_->setFocus();
}

void DataWindow::DescribeGraphs(ViewFrame view) {
  view_ = view;
  const auto title = [view](const QString& what) {
    return view == ViewFrame::Cart ? QStringList{what, tr("seen from the cart")} : QStringList{what};
  };
  xGraph_->Describe(title(tr("x against time")), tr("The x of the ball and of the reference ball, once a second."));
  heightGraph_->Describe(title(tr("Height against time")),
                         tr("The height of the ball and of the reference ball, once a second: the two curves "
                            "coincide, as both balls are always at the same height."));
  velocityGraph_->Describe(title(tr("Velocity against time")),
                           tr("The horizontal and the vertical velocity of the ball, once a second."));
}

void DataWindow::Follow(const SampleLists& samples, const FrameOfReference& frame) {
  std::vector<SampleRow> rows = SampleRows(samples, frame);
  experiment_ = frame.values();
  if (frame.view() != view_) DescribeGraphs(frame.view());
  for (SampleGraph* graph : Graphs()) graph->Show(rows);
  ColumnHeadings headings = ColumnHeadingsSeenFrom(frame.view());
  const bool otherHeadings = headings != model_->headings();
  model_->Show(std::move(rows), std::move(headings), samples.numbers);
  if (otherHeadings) SizeColumns();
}

// Sized once for their headings and the widest number a sample can have, not
// again at every row: measuring the rows' texts would cost the run its pace.
void DataWindow::SizeColumns() {
  const QFontMetrics metrics(table_->font());
  QHeaderView* header = table_->horizontalHeader();
  const int numberWidth = metrics.horizontalAdvance(QStringLiteral("-000.0000")) + 2 * metrics.averageCharWidth();
  for (int column = 0; column < kColumnCount; ++column) {
    header->resizeSection(column, std::max(header->sectionSizeHint(column), numberWidth));
  }
  const int rowHeight = metrics.height() + metrics.averageCharWidth();
  table_->verticalHeader()->setDefaultSectionSize(rowHeight);
  table_->setMinimumHeight(header->sizeHint().height() + kTableRowsAtLeast * rowHeight +
                           table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth());
}

void DataWindow::ArrangeGraphs() {
  const std::array<SampleGraph*, 3> graphs = Graphs();
  int widest = 0;
  for (const SampleGraph* graph : graphs) widest = std::max(widest, graph->minimumWidth());
  const int spacing = graphGrid_->horizontalSpacing();
  const int room = graphScroll_->viewport()->width();
  const int columns = std::clamp((room + spacing) / (widest + spacing), 1, static_cast<int>(graphs.size()));
  int tallest = 0;
  for (const SampleGraph* graph : graphs) tallest = std::max(tallest, graph->minimumHeight());
  graphScroll_->setMinimumHeight(tallest + graphScroll_->horizontalScrollBar()->sizeHint().height());
  if (columns == graphColumns_) return;
  graphColumns_ = columns;
  for (SampleGraph* graph : graphs) graphGrid_->removeWidget(graph);
  const int rows = (static_cast<int>(graphs.size()) + columns - 1) / columns;
  for (int line = 0; line < static_cast<int>(graphs.size()); ++line) {
    graphGrid_->setColumnStretch(line, line < columns ? 1 : 0);
    graphGrid_->setRowStretch(line, line < rows ? 1 : 0);
  }
  for (int index = 0; index < static_cast<int>(graphs.size()); ++index) {
    graphGrid_->addWidget(graphs[index], index / columns, index % columns);
  }
}

// The table a few rows high at first, the graphs the rest: they need the room more.
void DataWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (splitterSized_) return;
  splitterSized_ = true;
  const int total = splitter_->height() - splitter_->handleWidth();
  const int table = std::clamp(table_->minimumHeight() + 2 * table_->verticalHeader()->defaultSectionSize(),
                               table_->minimumHeight(), std::max(table_->minimumHeight(), total / 3));
  splitter_->setSizes({table, total - table});
}

void DataWindow::PlaceBeside(const QRect& frame, const QRect& picture) {
  if (placed_) return;
  placed_ = true;
  // move() places the window's frame, title bar included, and resize() its inside.
  // On the main window's screen, which need not be the first.
  const QScreen* shown = QGuiApplication::screenAt(frame.center());
  const QRect place = DataWindowPlace((shown ? shown : screen())->availableGeometry(), frame, picture);
  move(place.topLeft());
  resize(place.size());
}

void DataWindow::SetZoom(double zoom) {
  zoom_ = zoom;
  QFont zoomed = QApplication::font();
  zoomed.setPointSizeF(baseFontPoints_ * zoom);
  setFont(zoomed);
  for (SampleGraph* graph : Graphs()) graph->SetZoom(zoom, zoomed);
  SizeColumns();
  graphColumns_ = 0;
  ArrangeGraphs();
}

void DataWindow::Copy() {
  QModelIndexList selected = table_->selectionModel()->selectedRows();
  std::sort(selected.begin(), selected.end());
  std::vector<SampleRow> rows;
  for (const QModelIndex& index : selected) rows.push_back(model_->rows().at(index.row()));
  if (selected.isEmpty()) rows = model_->rows();
  const std::string text = TabSeparatedText(rows, model_->headings(), model_->numbers());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DataWindow::SaveCsv() { AskForFile(csvSave_, QString::fromLatin1(kDataFileName)); }

void DataWindow::SaveGraph() { AskForFile(graphSave_, kGraphFileName); }

// Shown, not opened: a dialog modal to this window would hold its parent, the main window, too.
// A save already asking is brought forward rather than asked twice.
void DataWindow::AskForFile(SaveKind& kind, const QString& fileName) {
  if (kind.asking) {
    kind.asking->raise();
    kind.asking->activateWindow();
    return;
  }
  auto* dialog = new QFileDialog(this, kind.title, QDir::currentPath(), kind.filter);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(kind.suffix);
  // The dialog's own question runs an event loop of its own, in which a run in the main window
  // would stand still and its buttons wait: the question is asked without one, below.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->selectFile(fileName);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::fileSelected, this, [this, &kind](const QString& chosen) {
    kind.asking = nullptr;
    if (QFileInfo::exists(chosen)) {
      AskToReplace(kind, chosen);
    } else {
      (this->*kind.write)(chosen);
    }
  });
  kind.asking = dialog;
  dialog->show();
}

// "No" goes back to the dialog on the same name, as desktop programs do.
void DataWindow::AskToReplace(SaveKind& kind, const QString& fileName) {
  auto* question =
      new QMessageBox(QMessageBox::Warning, kind.title,
                      tr("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(fileName).fileName()),
                      QMessageBox::Yes | QMessageBox::No, this);
  question->setDefaultButton(QMessageBox::No);
  question->setAttribute(Qt::WA_DeleteOnClose);
  // A message box is modal to the whole program unless told otherwise.
  question->setWindowModality(Qt::NonModal);
  connect(question, &QMessageBox::buttonClicked, this, [this, &kind, question, fileName](QAbstractButton* button) {
    kind.asking = nullptr;
    if (question->standardButton(button) == QMessageBox::Yes) {
      (this->*kind.write)(fileName);
    } else {
      AskForFile(kind, fileName);
    }
  });
  kind.asking = question;
  question->show();
}

void DataWindow::WriteCsv(const QString& fileName) {
  const QByteArray csv = QByteArray::fromStdString(
      CsvText(model_->rows(), model_->headings(), model_->numbers(), experiment_, ExperimentColumnHeadings()));
  if (const auto reason = WriteFileAtomically(QFile::encodeName(fileName).toStdString(), Bytes(csv))) {
    ShowWriteError(this, tr("The samples could not be saved to \"%1\"."), fileName, *reason);
  }
}

// The graphs as they are laid out, whole, in one picture: each at least at
// the size that shows its texts whole, also those scrolled out of sight.
void DataWindow::WriteGraph(const QString& fileName) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  graphs_->grab().toImage().save(&buffer, "PNG");
  if (const auto reason = WriteFileAtomically(QFile::encodeName(fileName).toStdString(), Bytes(png))) {
    ShowWriteError(this, tr("The graphs could not be saved to \"%1\"."), fileName, *reason);
  }
}

}  // namespace trajectoire
