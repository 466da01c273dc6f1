#include "picture_files/save_picture.h"

#include <stdexcept>

#include "picture_files/gif_encoder.h"

namespace trajectoire {

WriteResult SavePicture(const Picture& picture, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = EncodeGif(picture);
  } catch (const std::runtime_error&) {
    // The encoder's own words are a developer's; nothing was written.
    return WriteFailure{WriteFailure::Case::NotEncodable, 0, {}};
  }
  return WriteFileAtomically(path, bytes);
}

}  // namespace trajectoire
