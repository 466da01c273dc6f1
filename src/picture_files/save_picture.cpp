/*
 * Encodes a picture as GIF and hands the bytes to the atomic file writer; a runtime_error from
 * encoding comes back as its message, with no file written.
 */
#include "picture_files/save_picture.h"

#include <stdexcept>

#include "picture_files/atomic_file.h"
#include "picture_files/gif_encoder.h"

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
