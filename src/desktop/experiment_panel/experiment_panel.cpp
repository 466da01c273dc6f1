/*
 * Builds a tool window with one row per experiment value: a label, a spin box and a slider.
 * rows_[i] always stands for kValues[i]. The slider holds the value times ten. A spin box change
 * moves its slider without its signal and reports through Changed. A slider change only sets the
 * spin box, which then reports. Values reads the spin boxes; SetValues sets all of them with
 * setting_ raised, so ValuesChanged is emitted once at its end.
 */
#include "experiment_panel/experiment_panel.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace trajectoire {
namespace {

// This order gives the rows' order and the index that rows_, Values and SetValues share.
constexpr std::array<ExperimentValue, 4> kValues{ExperimentValue::CartSpeed, ExperimentValue::ThrowSpeed,
                                                 ExperimentValue::Gravity, ExperimentValue::CartAcceleration};
// The sliders move by tenths, as the spin boxes show them.
constexpr double kSliderSteps = 10;

QString Name(ExperimentValue which) {
  switch (which) {
    case ExperimentValue::CartSpeed:
      return ExperimentPanel::tr("Cart's speed at the throw");
    case ExperimentValue::ThrowSpeed:
      return ExperimentPanel::tr("Throw's upward speed");
    case ExperimentValue::Gravity:
      return ExperimentPanel::tr("Gravity");
    case ExperimentValue::CartAcceleration:
      return ExperimentPanel::tr("Cart's acceleration (negative brakes)");
  }
  // Reached only for a value not listed in the switch.
  return {};
}

QString Unit(ExperimentValue which) {
  const bool speed = which == ExperimentValue::CartSpeed || which == ExperimentValue::ThrowSpeed;
  // Gravity and the cart's acceleration get the acceleration unit.
  return speed ? ExperimentPanel::tr("units/s") : ExperimentPanel::tr("units/s²");
}

// Where the panel opens: right of the frame if the screen has room there, else left of it, else at the screen's right.
QPoint Beside(const QRect& screen, const QRect& frame, QSize size) {
  QPoint at(frame.right() + 1, frame.top());
  if (at.x() + size.width() > screen.right()) at.setX(frame.left() - size.width());
  // If left of the frame is off the screen too, the panel goes against the screen's right edge.
  if (at.x() < screen.left()) at.setX(screen.right() - size.width());
  // std::max keeps the upper bound from falling below the lower one when the panel is taller than
  // the screen; then its top is pinned to the screen's top.
  at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - size.height())));
  return at;
}

}  // namespace

ExperimentPanel::ExperimentPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("ExperimentPanel"));
  setWindowTitle(tr("Experiment"));
  auto* grid = new QGridLayout;
  // Default values are the lesson's, as the reset button and Values also take them.
  const ExperimentValues lesson;
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    const ExperimentValue which = kValues[i];
    const ValueRange range = RangeOf(which);
    Row& row = rows_[i];
    auto* label = new QLabel(Name(which), this);
    row.spin = new QDoubleSpinBox(this);
    row.spin->setRange(range.least, range.most);
    row.spin->setDecimals(1);
    row.spin->setSingleStep(which == ExperimentValue::Gravity ? 0.1 : 1);
    row.spin->setSuffix(QLatin1Char(' ') + Unit(which));
    row.spin->setValue(ValueOf(lesson, which));
    row.spin->setAccessibleName(Name(which));
    label->setBuddy(row.spin);
    row.slider = new QSlider(Qt::Horizontal, this);
    // lround rather than truncation, so that a tenth such as 0.7 × 10 cannot land one step short.
    row.slider->setRange(static_cast<int>(std::lround(range.least * kSliderSteps)),
                         static_cast<int>(std::lround(range.most * kSliderSteps)));
    row.slider->setPageStep(static_cast<int>(kSliderSteps));
    row.slider->setValue(static_cast<int>(std::lround(ValueOf(lesson, which) * kSliderSteps)));
    row.slider->setAccessibleName(Name(which));
    row.slider->setMinimumWidth(160);
    // Captured by value: each row's lambdas index rows_ by it.
    const int line = static_cast<int>(i);
    grid->addWidget(label, line, 0);
    grid->addWidget(row.spin, line, 1);
    grid->addWidget(row.slider, line, 2);
    connect(row.spin, &QDoubleSpinBox::valueChanged, this, [this, line](double value) {
      // Without the blocker, the slider's own signal would set the spin box again, from a rounded
      // value.
      const QSignalBlocker quiet(rows_[line].slider);
      rows_[line].slider->setValue(static_cast<int>(std::lround(value * kSliderSteps)));
      Changed();
    });
    connect(row.slider, &QSlider::valueChanged, this,
            [this, line](int value) { rows_[line].spin->setValue(value / kSliderSteps); });
  }
  lessonButton_ = new QPushButton(tr("Back to the lesson's values"), this);
  lessonButton_->setObjectName(QStringLiteral("LessonValues"));
  connect(lessonButton_, &QPushButton::clicked, this, [this] { SetValues(ExperimentValues{}); });
  auto* note = new QLabel(tr("Takes effect at the next RUN."), this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(note);
  layout->addWidget(lessonButton_, 0, Qt::AlignLeft);
}

ExperimentValues ExperimentPanel::Values() const {
  ExperimentValues values;
  for (std::size_t i = 0; i < kValues.size(); ++i) SetValue(values, kValues[i], rows_[i].spin->value());
  // The lesson's 9.6 exactly as the lesson has it, so that its run draws as it always did.
  if (std::abs(values.gravity - ExperimentValues{}.gravity) < 1e-9) values.gravity = ExperimentValues{}.gravity;
  return values;
}

void ExperimentPanel::SetValues(const ExperimentValues& values) {
  {
    // Each setValue reaches Changed, which stays silent while setting_ is raised.
    setting_ = true;
    for (std::size_t i = 0; i < kValues.size(); ++i) rows_[i].spin->setValue(ValueOf(values, kValues[i]));
    setting_ = false;
  }
  // Emits the final values once, even if no box changed.
  Changed();
}

void ExperimentPanel::Changed() {
  if (!setting_) emit ValuesChanged(Values());
}

void ExperimentPanel::PlaceBeside(const QRect& frame) {
  if (placed_) return;
  placed_ = true;
  // The screen under the frame's centre, or the panel's own screen when the centre is on none.
  const QScreen* shown = QGuiApplication::screenAt(frame.center());
  move(Beside((shown ? shown : screen())->availableGeometry(), frame, sizeHint()));
}

// E or Escape closes the panel, as T or Escape closes the data window.
void ExperimentPanel::keyPressEvent(QKeyEvent* event) {
  // E only without modifiers, so that shortcuts such as Ctrl+E pass on.
  if (event->key() == Qt::Key_Escape || (event->key() == Qt::Key_E && event->modifiers() == Qt::NoModifier)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace trajectoire
