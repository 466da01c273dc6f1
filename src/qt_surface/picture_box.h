#pragma once

#include <QFrame>

class QImage;

namespace trajectoire {

// A framed box that shows a persistent image inside its border. It never
// draws the picture itself, so covering the window loses nothing.
class PictureBox final : public QFrame {
 public:
  PictureBox(const QImage& image, int borderPixels, QWidget* parent);

  // Shows the image as it now is. Only the inside is repainted: the border
  // stays as it was, as painting it at every time step would cost a good
  // part of the step.
  void ShowImage() { update(contentsRect()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& image_;
};

}  // namespace trajectoire
