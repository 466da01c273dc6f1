#pragma once

#include <QWidget>

namespace trajectoire {

// A container drawn as an etched rectangle whose caption sits on its top
// edge, starting at the very top of the container, as the layout expects:
// the controls placed inside count from the container's outer corner.
class CaptionFrame final : public QWidget {
 public:
  CaptionFrame(QString caption, QWidget* parent);

  const QString& caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace trajectoire
