/*
 * A minimal entry point: shows a MainForm and runs Qt's event loop until it is told to exit.
 */
#include <QApplication>

#include "main_form.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  trajectoire::MainForm form;
  form.show();
  return QApplication::exec();
}
