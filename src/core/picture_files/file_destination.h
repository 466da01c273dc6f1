#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "picture_files/write_failure.h"

namespace trajectoire {

// Where a write to a file name lands once its symbolic links are followed.
struct FileDestination {
  enum class Kind {
    New,      // nothing there yet: a new file is made, also for a link that points nowhere
    Regular,  // a file replaced whole where it lies, its link left as it is
    Special,  // a device, a pipe or a socket, written into
  };
  Kind kind = Kind::New;
  // The file itself; for a special file the name as given, which opening follows.
  std::string path;
  struct stat existing {};  // what was there, unless New
  int error = 0;            // why it may not be written, as errno has it; 0 when it may
};

// Finds what a write to `name` would change. A directory is refused, and so
// is an existing file its user may not write or that has no write permission
// at all, for root too: whoever took every write bit away meant it.
FileDestination Locate(const std::string& name);

// The system's reason for a failed write in `directory`, or the program's
// own for the case a person cannot guess from it.
WriteFailure Reason(int error, const std::filesystem::path& directory);

// The path as a person can find it: absolute where the working directory
// still exists, as given otherwise.
std::string FullPath(const std::string& path);

}  // namespace trajectoire
