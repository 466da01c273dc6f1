#pragma once

#include <QChartView>
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "sample_data/sample_row.h"

class QLineSeries;
class QValueAxis;

namespace trajectoire {

// A curve of a graph: one quantity against time, in a colour and a line style
// of its own, its marks filled discs or rings, as the picture draws the ball
// and the reference ball. A wide curve is one that another lies on: it is
// drawn first, wider, so that the one drawn over it leaves it showing on both
// sides, and the rings of that graph go round its discs.
struct Curve {
  Column column;
  QColor colour;
  Qt::PenStyle style;
  bool rings = false;
  bool wide = false;
};

// The graph's vertical axis: its title with the unit, and a fixed range, so
// that the curves grow during a run without the axis moving under them.
struct ValueAxis {
  QString title;
  double lowest;
  double highest;
  double interval;
};

// A graph of some quantities of the samples against time, each sample a mark
// on its curve. Showing more samples only adds them to the curves.
class SampleGraph final : public QChartView {
 public:
  SampleGraph(std::vector<Curve> curves, const ValueAxis& axis, QWidget* parent);

  void Show(const std::vector<SampleRow>& rows);
  // The graph's title, on lines of its own, which is also its name for those
  // who listen, and what it shows in one line.
  void Describe(const QStringList& title, const QString& description);
  // Lines, marks and texts `zoom` times their size; `font` is the window's, zoomed.
  void SetZoom(double zoom, const QFont& font);
  // The least size at which the title, the legend and both axes show whole,
  // with room between the value axis's labels; the graph asks for no less.
  QSize ReadableSize() const;

 private:
  void AskForReadableSize();

  bool OnlyAddsTo(const std::vector<SampleRow>& rows) const;

  std::vector<Curve> curves_;
  std::vector<QLineSeries*> series_;
  QValueAxis* timeAxis_;
  QValueAxis* valueAxis_;
  double axisInterval_;
  QStringList titleLines_;
};

}  // namespace trajectoire
