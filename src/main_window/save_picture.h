#pragma once

#include <QString>
#include <optional>

#include "picture.h"

namespace trajectoire {

// Writes the picture as a GIF file, replacing any file of that name. The
// file is written aside and renamed into place, so a failed save leaves the
// previous file whole. Returns the reason when the file cannot be written.
std::optional<QString> SavePicture(const Picture& picture, const QString& fileName);

}  // namespace trajectoire
