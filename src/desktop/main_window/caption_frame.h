#pragma once

#include <QRegion>
#include <QWidget>

namespace trajectoire {

// A container drawn as an etched rectangle whose caption sits on its top
// edge, starting at the very top of the container, as the layout expects:
// the controls placed inside count from the container's outer corner.
class CaptionFrame final : public QWidget {
 public:
  CaptionFrame(QString caption, QWidget* parent);

  const QString& caption() const { return caption_; }
  // Where the caption's background is painted, over the edge.
  QRect CaptionArea() const;
  // Where the frame shows text, in its own coordinates: each letter of the
  // caption, descenders included, and each visible label inside it, with a
  // pixel around them. What is drawn over the frame keeps clear of it.
  QRegion TextArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint CaptionOrigin() const;

  QString caption_;
};

}  // namespace trajectoire
