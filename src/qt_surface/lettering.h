#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <map>
#include <string>
#include <utility>

namespace trajectoire {

// Writes texts in the pictures' one plain font, bold for a projector,
// without smoothing, so that the letters have only their colour. Each text
// is laid out once for each size it is written at: the pictures are drawn
// again at every time step.
class Lettering {
 public:
  // Writes `text` (UTF-8) with the painter's pen, from the left end of its
  // baseline at `baseline`, in letters `pixelSize` pixels tall.
  void Write(QPainter& painter, QPoint baseline, const std::string& text, int pixelSize);
  // The pixels that Write may paint.
  QRect Reach(QPoint baseline, const std::string& text, int pixelSize);

 private:
  struct LaidOut {
    QFont font;
    QStaticText text;
    int ascent;
    QRect reach;  // around the baseline's left end
  };

  const LaidOut& LayOut(const std::string& text, int pixelSize);

  std::map<std::pair<std::string, int>, LaidOut> laidOut_;
};

}  // namespace trajectoire
