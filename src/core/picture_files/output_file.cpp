/*
 * Sends output either to standard output, for "-", or to an all-or-nothing file write. Before any
 * work is done, it also checks whether either destination could be written.
 */
#include "picture_files/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "picture_files/file_destination.h"

namespace trajectoire {
namespace {

bool StandardOutputTakesWrites() {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  // A closed standard output gives -1, and one opened only for reading cannot take writes; both
  // cases are reported as EBADF.
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
}

}  // namespace

WriteResult CheckCanWrite(const std::string& name) {
  if (name == kStandardOutput) {
    if (StandardOutputTakesWrites()) return std::nullopt;
    return WriteFailure::System(EBADF);
  }
  const FileDestination destination = Locate(name);
  if (destination.error != 0) return Reason(destination.error, std::filesystem::path(name).parent_path());
  // A device, pipe or socket is written where it is, so the permissions of its directory do not
  // matter.
  if (destination.kind == FileDestination::Kind::Special) return std::nullopt;
  // The temporary beside the file and its rename need to write in the directory.
  const std::filesystem::path directory = std::filesystem::path(destination.path).parent_path();
  // W_OK is needed for the temporary file and the rename, and X_OK to reach into the directory;
  // AT_EACCESS checks with the effective IDs. An empty parent means the working directory.
  if (faccessat(AT_FDCWD, directory.empty() ? "." : directory.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return Reason(errno, directory);
  }
  return std::nullopt;
}

WriteResult WriteOutput(const std::string& name, std::span<const std::uint8_t> bytes, FileCalls& calls) {
  if (name == kStandardOutput) return WriteToDescriptor(STDOUT_FILENO, bytes, calls);
  return WriteFileAtomically(name, bytes, calls);
}

}  // namespace trajectoire
