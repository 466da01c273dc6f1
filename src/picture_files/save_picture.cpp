#include "picture_files/save_picture.h"

#include <stdexcept>

#include "gif_encoder.h"
#include "picture_files/atomic_file.h"

namespace trajectoire {

std::optional<std::string> SavePicture(const Picture& picture, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = EncodeGif(picture);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return WriteFileAtomically(path, bytes);
}

}  // namespace trajectoire
