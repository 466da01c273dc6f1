#include "file_messages/write_error.h"

#include <QFile>
#include <QMessageBox>

#include "language/write_failure_text.h"
#include "picture_files/file_destination.h"

namespace trajectoire {

void ShowWriteError(QWidget* parent, const QString& sentence, const QString& fileName, const WriteFailure& reason) {
  const QString path = QFile::decodeName(FullPath(QFile::encodeName(fileName).toStdString()).c_str());
  auto* box = new QMessageBox(QMessageBox::Critical, parent->windowTitle(),
                              sentence.arg(path) + '\n' + WordWriteFailure(reason), QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // A box of a window's own is modal to it unless told otherwise.
  box->setWindowModality(Qt::NonModal);
  box->show();
}

}  // namespace trajectoire
