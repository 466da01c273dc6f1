#include "main_window/focus_mark.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "main_window/caption_frame.h"

namespace trajectoire {
namespace {

constexpr int kWidthPixels = 3;                  // at the laid-out size
constexpr QColor kColour = QColor(255, 140, 0);  // an orange none of the picture's colours is near

}  // namespace

FocusMark::FocusMark(CaptionFrame* frame) : QWidget(frame), frame_(frame) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    target_ = now != nullptr && frame_->isAncestorOf(now) ? now : nullptr;
    Follow();
  });
}

void FocusMark::SetZoom(double zoom) {
  zoom_ = zoom;
  Follow();
}

int FocusMark::Width() const { return std::max(2, static_cast<int>(std::lround(kWidthPixels * zoom_))); }

void FocusMark::Follow() {
  if (!target_) {
    hide();
    return;
  }
  const int width = Width();
  const QRect around(target_->mapTo(frame_, QPoint(0, 0)), target_->size());
  setGeometry(around.adjusted(-width, -width, width, width));
  // Masked to the ring itself, so the control inside stays visible and is
  // repainted as usual, and the text beside it too.
  const QRegion ring = QRegion(rect()).subtracted(QRegion(rect().adjusted(width, width, -width, -width)));
  setMask(ring.subtracted(frame_->TextArea().translated(-pos())));
  raise();
  show();
  update();
}

void FocusMark::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), kColour); }

}  // namespace trajectoire
