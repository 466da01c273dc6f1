#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "drawing_surface/picture.h"
#include "e2e/child_process.h"

namespace trajectoire::e2e {

using WindowId = unsigned long;

// A private X server for one test: Xvfb at 24 bits a pixel, on the first
// display number no running server holds, and the tools that look at the
// screen and act on it as a person would (xwd, xdotool, xprop, xclip).
class VirtualDisplay {
 public:
  explicit VirtualDisplay(QSize size);

  const std::string& name() const { return name_; }
  QSize size() const { return size_; }
  // This process's environment, made to reach this display only.
  const Environment& ClientEnvironment() const { return clients_; }

  Picture Screenshot() const;
  void Click(QPoint at, int times = 1) const;
  void MovePointer(QPoint to) const;
  // Gives `window` the keyboard, as a click on it would, and presses `key` there.
  void PressKey(WindowId window, const std::string& key) const;

  // The text on the clipboard, as a program pasting it gets it (xclip).
  std::string Clipboard() const;

  std::vector<WindowId> VisibleWindowsOf(pid_t pid) const;
  QRect Geometry(WindowId window) const;
  // Moves a window and sets its size, as a user dragging it and its corner.
  void Place(WindowId window, QRect place) const;
  std::string Name(WindowId window) const;
  // What xprop prints for one property of `window`.
  std::string Property(WindowId window, const std::string& property) const;

 private:
  std::string Run(const std::vector<std::string>& argv) const;
  bool TryStart(const std::string& xvfb, int number, std::string& failures);

  QSize size_;
  std::string name_;
  Environment clients_;
  std::unique_ptr<ChildProcess> server_;
};

// Decodes what `xwd` writes for a 24-bit true-colour screen.
Picture PictureFromXwd(const std::string& bytes);

}  // namespace trajectoire::e2e
