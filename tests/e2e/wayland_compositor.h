#pragma once

#include <QSize>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "drawing_surface/picture.h"
#include "e2e/child_process.h"

namespace trajectoire::e2e {

// A private Wayland compositor for one test: Weston on its headless backend
// with its desktop shell, panel included, in a runtime directory of its own
// (mode 0700, as Wayland asks), and with screenshots allowed to any client.
class WaylandCompositor {
 public:
  explicit WaylandCompositor(QSize size);

  QSize size() const { return size_; }
  // This process's environment, made to reach this compositor only, through Qt's Wayland platform.
  const Environment& ClientEnvironment() const { return clients_; }

  Picture Screenshot() const;

 private:
  std::string SocketPath() const;

  QSize size_;
  QTemporaryDir runtimeDir_;
  QTemporaryDir screenshotDir_;
  Environment clients_;
  std::unique_ptr<ChildProcess> server_;
};

}  // namespace trajectoire::e2e
