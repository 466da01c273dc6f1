/*
 * Draws some sample quantities against time. The constructor makes one line series per curve, in
 * the curves' order, on a fixed time axis (0 to 17 s, a tick every 4 with 3 minor ticks between)
 * and the given value axis. Show either extends every series with the new rows or replaces all
 * their points. SetZoom sets fonts, pens and marks. SetZoom and Describe both end by setting the
 * minimum size to ReadableSize, which is worked out from font metrics and the axes' ranges.
 */
#include "data_window/sample_graph.h"

#include <QChart>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "data_export/column_headings.h"

namespace trajectoire {
namespace {

// Line widths and the radius of the marks in pixels, at the laid-out size.
constexpr double kLineWidth = 2;
constexpr double kMarkRadius = 4.5;
// How much wider a curve that another lies on is drawn, and its discs; the
// rings drawn over them are larger still.
constexpr double kWideFactor = 2.5;
// At zoom 1 a wide curve's pen is 2.5 × 2 = 5 px against 2 px, and its marker size 2 × 4.5 = 9
// against 4.5.
constexpr double kWideDiscFactor = 2;
// Rings round wide discs get radius 1.5 × 4.5 = 6.75, so a marker size of 13.5 at zoom 1.
constexpr double kRingAroundDiscFactor = 1.5;

// Time is always x; the curve's column is y.
QPointF Point(const SampleRow& row, Column column) { return {row[Column::Time], row[column]}; }

QImage Ring(const QColor& colour, double radius, double lineWidth) {
  // The image is the ring's diameter rounded up: radius 6.75 gives a 14 × 14 image.
  const int side = static_cast<int>(std::ceil(2 * radius));
  QImage ring(side, side, QImage::Format_ARGB32_Premultiplied);
  ring.fill(Qt::transparent);
  QPainter painter(&ring);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, lineWidth));
  // The ellipse is inset by half the pen width, so the stroke lies wholly inside the image and is
  // not clipped at its edges.
  painter.drawEllipse(QRectF(0, 0, side, side).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2));
  return ring;
}

QValueAxis* Axis(const QString& title, double lowest, double highest, double interval, int minorTicks = 0) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(lowest, highest);
  axis->setTickType(QValueAxis::TicksDynamic);
  // Anchored at 0, ticks fall on multiples of the interval whatever the lowest value; labels show
  // no decimals.
  axis->setTickAnchor(0);
  axis->setTickInterval(interval);
  axis->setMinorTickCount(minorTicks);
  axis->setLabelFormat(QStringLiteral("%.0f"));
  return axis;
}

}  // namespace

SampleGraph::SampleGraph(std::vector<Curve> curves, const ValueAxis& axis, QWidget* parent)
    : QChartView(new QChart, parent),
      curves_(std::move(curves)),
      timeAxis_(Axis(ColumnHeading(Column::Time, ViewFrame::Ground), 0, 17, 4, 3)),
      valueAxis_(Axis(axis.title, axis.lowest, axis.highest, axis.interval)),
      axisInterval_(axis.interval) {
  QChart* graph = chart();
  graph->legend()->setAlignment(Qt::AlignBottom);
  graph->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  graph->addAxis(timeAxis_, Qt::AlignBottom);
  graph->addAxis(valueAxis_, Qt::AlignLeft);
  // series_[i] belongs to curves_[i]; Show, OnlyAddsTo and SetZoom all pair them by index.
  for (const Curve& curve : curves_) {
    auto* series = new QLineSeries;
    series->setName(QuantityName(curve.column));
    series->setPointsVisible(true);
    graph->addSeries(series);
    series->attachAxis(timeAxis_);
    series->attachAxis(valueAxis_);
    series_.push_back(series);
  }
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::TabFocus);
  // Sets the pens, marks and fonts and the first minimum size.
  SetZoom(1, font());
}

void SampleGraph::Show(const std::vector<SampleRow>& rows) {
  // Decided once for all curves, so that every series is either extended or replaced.
  const bool onlyAdds = OnlyAddsTo(rows);
  for (std::size_t index = 0; index < curves_.size(); ++index) {
    QLineSeries* series = series_[index];
    const Column column = curves_[index].column;
    if (onlyAdds) {
      // Starts at the series' count: with 5 points shown and 8 rows, rows 5 to 7 are appended.
      for (std::size_t row = series->count(); row < rows.size(); ++row) series->append(Point(rows[row], column));
    } else {
      QList<QPointF> points;
      for (const SampleRow& row : rows) points.append(Point(row, column));
      // Covers a new run, fewer rows or an earlier sample that changed.
      series->replace(points);
    }
  }
}

bool SampleGraph::OnlyAddsTo(const std::vector<SampleRow>& rows) const {
  for (std::size_t index = 0; index < curves_.size(); ++index) {
    const QLineSeries* series = series_[index];
    if (static_cast<std::size_t>(series->count()) > rows.size()) return false;
    for (int row = 0; row < series->count(); ++row) {
      // Any earlier point that differs, even slightly, means the rows are not a continuation.
      if (series->at(row) != Point(rows[row], curves_[index].column)) return false;
    }
  }
  return true;
}

void SampleGraph::Describe(const QStringList& title, const QString& description) {
  titleLines_ = title;
  // The chart's title is rich text, so its lines are joined with breaks; the accessible name joins
  // them with commas instead.
  chart()->setTitle(title.join(QStringLiteral("<br>")));
  setAccessibleName(title.join(QStringLiteral(", ")));
  setAccessibleDescription(description);
  // A new title can need more width.
  AskForReadableSize();
}

// Worked out from the texts and fonts rather than asked of the chart, which
// lays out what it is given and shortens what does not fit with "...".
QSize SampleGraph::ReadableSize() const {
  const QFontMetricsF title(chart()->titleFont());
  const QFontMetricsF labels(valueAxis_->labelsFont());
  const double line = labels.height();
  double titleWidth = 0;
  for (const QString& text : titleLines_) titleWidth = std::max(titleWidth, title.horizontalAdvance(text));
  const double titleHeight = static_cast<double>(titleLines_.size()) * title.lineSpacing();
  // The legend's entries in one line, each a mark and its whole name; the
  // legend's own size hint counts its names shortened.
  const QFontMetricsF legendFont(chart()->legend()->font());
  QSizeF legend(2 * line, legendFont.height() + line);
  for (const QLineSeries* series : series_) {
    legend.rwidth() +=
        legendFont.horizontalAdvance(series->name()) + std::max(series->markerSize(), 2 * line) + 1.5 * line;
    legend.rheight() = std::max(legend.height(), series->markerSize() + line);
  }

  double valueLabelsWidth = 0;
  int valueLabels = 0;
  // Counts the value labels from min to max in axis steps; the 1e-9 keeps the last one from being
  // lost to rounding: 0 to 20 by 5 counts 5.
  for (double value = valueAxis_->min(); value <= valueAxis_->max() + 1e-9; value += axisInterval_, ++valueLabels) {
    valueLabelsWidth = std::max(valueLabelsWidth, labels.horizontalAdvance(QString::number(value, 'f', 0)));
  }
  // 17 / 4 gives 4, plus one: the 5 labels 0, 4, 8, 12 and 16, each given the width of "16" and a
  // line.
  const int timeLabels = static_cast<int>(timeAxis_->max() / timeAxis_->tickInterval()) + 1;
  const double plotWidth = timeLabels * (labels.horizontalAdvance(QStringLiteral("16")) + line);
  // The value axis's title is written upwards along it.
  const double plotHeight =
      std::max(valueLabels * 1.5 * line, labels.horizontalAdvance(valueAxis_->titleText()) + 2 * line);

  const QMargins margins = chart()->margins();
  // The chart's own room around the plot, beside it and between its title, plot and legend.
  const double width = std::max({legend.width(), titleWidth, line + valueLabelsWidth + line + plotWidth}) +
                       margins.left() + margins.right() + 2 * line;
  const double height =
      titleHeight + legend.height() + 2 * line + plotHeight + margins.top() + margins.bottom() + 6 * line;
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void SampleGraph::AskForReadableSize() { setMinimumSize(ReadableSize()); }

void SampleGraph::SetZoom(double zoom, const QFont& font) {
  QFont title = font;
  title.setBold(true);
  chart()->setTitleFont(title);
  chart()->legend()->setFont(font);
  for (QValueAxis* axis : {timeAxis_, valueAxis_}) {
    axis->setTitleFont(font);
    axis->setLabelsFont(font);
  }
  // If any curve of this graph is wide, its rings are enlarged to go round the wide discs.
  const bool underWide = std::ranges::any_of(curves_, &Curve::wide);
  for (std::size_t index = 0; index < curves_.size(); ++index) {
    const Curve& curve = curves_[index];
    const double widen = curve.wide ? kWideFactor : 1;
    series_[index]->setPen(QPen(curve.colour, widen * kLineWidth * zoom, curve.style));
    series_[index]->setMarkerSize((curve.wide ? kWideDiscFactor : 1) * kMarkRadius * zoom);
    if (curve.rings) {
      // A mark drawn from a picture is as wide as the marker size.
      const double radius = (underWide ? kRingAroundDiscFactor : 1) * kMarkRadius * zoom;
      series_[index]->setMarkerSize(2 * radius);
      series_[index]->setLightMarker(Ring(curve.colour, radius, kLineWidth * zoom));
    }
  }
  // The fonts changed, so the readable size does too.
  AskForReadableSize();
}

}  // namespace trajectoire
