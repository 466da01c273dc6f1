/*
 * Lays each text out once per letter size in the plain bold font and caches the result; Write
 * draws from it and Reach measures with it, so either call prepares the other.
 */
#include "qt_surface/lettering.h"

#include <QFontMetrics>

namespace trajectoire {
namespace {

// Installed with the program's fonts (URW base 35); any sans serif face stands in without it.
QFont PlainFont(int pixelSize) {
  QFont font(QStringLiteral("Nimbus Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Bold);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// A pixel of margin round the letters' own box, which hinting may overstep.
constexpr int kMargin = 2;

}  // namespace

const Lettering::LaidOut& Lettering::LayOut(const std::string& text, int pixelSize) {
  const auto key = std::make_pair(text, pixelSize);
  // Entries are never removed: each text and size stays for the object's life.
  if (const auto found = laidOut_.find(key); found != laidOut_.end()) return found->second;
  const QFont font = PlainFont(pixelSize);
  const QString characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics(font);
  QStaticText staticText(characters);
  staticText.setTextFormat(Qt::PlainText);
  staticText.prepare(QTransform(), font);
  // The reach joins the inked box with the box from ascent to descent across the advance, so it
  // covers both.
  const QRect reach = metrics.boundingRect(characters)
                          .united(QRect(0, -metrics.ascent(), metrics.horizontalAdvance(characters),
                                        metrics.ascent() + metrics.descent()));
  // std::map keeps elements in place, so returned references survive later insertions.
  return laidOut_
      .emplace(key, LaidOut{font, staticText, metrics.ascent(), reach.adjusted(-kMargin, -kMargin, kMargin, kMargin)})
      .first->second;
}

void Lettering::Write(QPainter& painter, QPoint baseline, const std::string& text, int pixelSize) {
  const LaidOut& laidOut = LayOut(text, pixelSize);
  painter.setFont(laidOut.font);
  // drawStaticText takes the top left corner, so the baseline is raised by the ascent.
  painter.drawStaticText(baseline.x(), baseline.y() - laidOut.ascent, laidOut.text);
}

QRect Lettering::Reach(QPoint baseline, const std::string& text, int pixelSize) {
  return LayOut(text, pixelSize).reach.translated(baseline);
}

}  // namespace trajectoire
