#pragma once

#include <QFrame>

class QImage;

namespace trajectoire {

// A framed box that shows a persistent image inside its border. It never
// draws the picture itself, so covering the window loses nothing.
class PictureBox final : public QFrame {
 public:
  PictureBox(const QImage& image, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& image_;
};

}  // namespace trajectoire
