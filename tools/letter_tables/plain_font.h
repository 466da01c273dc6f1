#pragma once

#include <QFont>

namespace trajectoire {

// The pictures' one plain font, bold for a projector, without smoothing, as
// the letter tables are drawn from it. Installed with URW base 35
// (fonts-urw-base35); any sans serif face stands in without it, and the
// tables then differ from it.
inline QFont PlainFont(int pixelSize) {
  QFont font(QStringLiteral("Nimbus Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Bold);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace trajectoire
