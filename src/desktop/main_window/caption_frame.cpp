#include "main_window/caption_frame.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>

namespace trajectoire {
namespace {
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;
constexpr int kCaptionTop = 1;
constexpr int kTextMargin = 1;
}  // namespace

CaptionFrame::CaptionFrame(QString caption, QWidget* parent) : QWidget(parent), caption_(std::move(caption)) {}

// The caption's capitals start at the top of the frame; its baseline is where they end.
QPoint CaptionFrame::CaptionOrigin() const {
  return QPoint(kCaptionIndent + kCaptionPadding, kCaptionTop + QFontMetrics(font()).capHeight());
}

QRect CaptionFrame::CaptionArea() const {
  const QFontMetrics metrics(font());
  return QRect(kCaptionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * kCaptionPadding,
               CaptionOrigin().y() + metrics.descent());
}

// Letter by letter, so that only the letters that reach down (p, q, a
// comma) reach down in it, and what keeps clear of them may come close
// below the others.
QRegion CaptionFrame::TextArea() const {
  const QFontMetrics metrics(font());
  const QPoint origin = CaptionOrigin();
  QRegion text;
  for (qsizetype i = 0; i < caption_.size(); ++i) {
    const QRect letter = metrics.boundingRect(caption_.at(i));
    if (letter.isEmpty()) continue;
    text += letter.translated(origin + QPoint(metrics.horizontalAdvance(caption_.left(i)), 0));
  }
  for (const QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->isVisibleTo(this) && !label->text().isEmpty()) text += label->geometry();
  }
  QRegion withMargin;
  for (const QRect& part : text) {
    withMargin += part.adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin);
  }
  return withMargin;
}

// The edge runs through the middle of the caption's capitals; the picture
// below starts 16 pixels down.
void CaptionFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int edgeY = kCaptionTop + metrics.capHeight() / 2;
  const QRect edge(0, edgeY, width() - 2, height() - edgeY - 2);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(edge);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(edge.translated(1, 1));

  painter.fillRect(CaptionArea(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(CaptionOrigin(), caption_);
}

}  // namespace trajectoire
