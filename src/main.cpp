#include <QApplication>
#include <memory>

#include "main_window/display_guard.h"
#include "main_window/main_window.h"

namespace {

// Without a display the program says so in one line and ends with status 1.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char* argv[]) {
  const trajectoire::DisplayGuard guard;
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto application = ConnectToDisplay(argc, argv);
  trajectoire::MainWindow window;
  window.show();
  return QApplication::exec();
}
