/*
 * Encodes a picture as GIF and writes it through QSaveFile, returning an encoder's runtime_error
 * text or the file's error string as the reason.
 */
#include "save_picture.h"

#include <QSaveFile>
#include <stdexcept>

#include "gif_encoder.h"

namespace trajectoire {

std::optional<QString> SavePicture(const Picture& picture, const QString& fileName) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = EncodeGif(picture);
  } catch (const std::runtime_error& error) {
    // Nothing is opened before encoding succeeds, so a failed encoding leaves any earlier file
    // untouched.
    return QString::fromStdString(error.what());
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // commit() moves the written file over fileName; when it fails, the earlier file stays.
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace trajectoire
