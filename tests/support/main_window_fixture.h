#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>

#include "main_window/main_window.h"

namespace trajectoire::testing {

// The window, unpaced so that a run takes no longer than its work.
class MainWindowTest : public ::testing::Test {
 protected:
  template <typename Control = QWidget>
  Control* Find(const char* name) {
    auto* control = dynamic_cast<Control*>(form.findChild<QWidget*>(QString::fromLatin1(name)));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

  // Acts after the event loop has run `passes` more times: during a run
  // events are delivered once a step, so this reaches the middle of a run
  // without depending on how fast the machine is.
  void AfterEventPasses(int passes, std::function<void()> action) {
    QTimer::singleShot(0, &form, [this, passes, action = std::move(action)]() mutable {
      if (passes == 0) {
        action();
      } else {
        AfterEventPasses(passes - 1, std::move(action));
      }
    });
  }

  MainWindow form{std::chrono::milliseconds{0}};
};

// "SAVE" writes into the current directory: each test gets one of its own.
class SaveTest : public MainWindowTest {
 protected:
  SaveTest() { QDir::setCurrent(directory.path()); }
  ~SaveTest() override { QDir::setCurrent(QDir::tempPath()); }

  std::string SavedPath() const { return directory.filePath(MainWindow::kPictureFileName).toStdString(); }
  QMessageBox* VisibleError() const {
    for (QMessageBox* box : form.findChildren<QMessageBox*>()) {
      if (box->isVisible()) return box;
    }
    return nullptr;
  }

  QTemporaryDir directory;
};

}  // namespace trajectoire::testing
