#pragma once

#include <optional>
#include <string>

#include "drawing_surface/picture.h"
#include "picture_files/atomic_file.h"

namespace trajectoire {

// Writes the picture as a GIF file at `path`, replacing any file of that
// name, all or nothing. Returns why it could not, or nothing on success.
WriteResult SavePicture(const Picture& picture, const std::string& path);

}  // namespace trajectoire
