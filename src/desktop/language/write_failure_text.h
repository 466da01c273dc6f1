#pragma once

#include <QString>
#include <span>

#include "picture_files/write_failure.h"

namespace trajectoire {

// Why a file could not be written, in the installed language: the program's
// own sentences, and the system's reasons that a write meets (a full or
// read-only disk, a refused permission...), whose English words are the
// system's. Any other reason is worded by the system, in its own locale. A
// path shows each byte that is no character as U+FFFD.
QString WordWriteFailure(const WriteFailure& failure);

// The errno values worded here rather than by the system.
std::span<const int> WordedErrors();

}  // namespace trajectoire
