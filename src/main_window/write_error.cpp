/*
 * Shows a non-blocking critical message naming the full path of a file that could not be written,
 * followed by why.
 */
#include "main_window/write_error.h"

#include <QFile>
#include <QMessageBox>

#include "picture_files/file_destination.h"

namespace trajectoire {

void ShowWriteError(QWidget* parent, const QString& sentence, const QString& fileName, const std::string& reason) {
  // The name goes through the local file-name encoding to FullPath and back, so "Trajectoire.gif"
  // is shown with the current directory in front.
  const QString path = QFile::decodeName(FullPath(QFile::encodeName(fileName).toStdString()).c_str());
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Trajectoire"),
                              sentence.arg(path) + '\n' + QString::fromStdString(reason), QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace trajectoire
