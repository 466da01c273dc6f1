#include "main_window/caption_frame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace trajectoire {
namespace {
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;
constexpr int kCaptionTop = 1;
}  // namespace

CaptionFrame::CaptionFrame(QString caption, QWidget* parent) : QWidget(parent), caption_(std::move(caption)) {}

// The caption's capitals start at the top of the frame and the edge runs
// through their middle; the picture below starts 16 pixels down.
void CaptionFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int baseline = kCaptionTop + metrics.capHeight();
  const int edgeY = kCaptionTop + metrics.capHeight() / 2;
  const QRect edge(0, edgeY, width() - 2, height() - edgeY - 2);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(edge);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(edge.translated(1, 1));

  const int captionWidth = metrics.horizontalAdvance(caption_) + 2 * kCaptionPadding;
  painter.fillRect(QRect(kCaptionIndent, 0, captionWidth, baseline + metrics.descent()),
                   palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(kCaptionIndent + kCaptionPadding, baseline, caption_);
}

}  // namespace trajectoire
