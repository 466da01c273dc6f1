/*
 * Writes a file all or nothing through a replaceable set of system calls. A hidden temporary file
 * beside the target is created, filled, given the final mode, flushed and closed, then renamed
 * over the target. Any failure on the way removes the temporary file and turns errno into a
 * message, worded plainly when the directory itself is missing. FullPath gives the absolute form
 * those messages and the dialogs use.
 */
#include "picture_files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace trajectoire {
namespace {

namespace fs = std::filesystem;

class RealFileCalls final : public FileCalls {
 public:
  // mkstemp replaces the XXXXXX in place, which is why the template is passed by reference: the
  // caller learns the real name.
  int CreateTemporary(std::string& pathTemplate) override { return mkstemp(pathTemplate.data()); }
  long Write(int descriptor, const std::uint8_t* bytes, std::size_t count) override {
    // May write fewer bytes than asked; WriteAll loops until all are out.
    return ::write(descriptor, bytes, count);
  }
  int Flush(int descriptor) override { return fsync(descriptor); }
  int Close(int descriptor) override { return close(descriptor); }
  int Rename(const std::string& from, const std::string& to) override { return rename(from.c_str(), to.c_str()); }
};

// A file created by mkstemp is private to its owner; the finished file gets
// the mode an ordinary new file would, or the one of the file it replaces.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  // The mode of the file being replaced, permission and special bits only, without the file-type
  // bits.
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  // The umask can only be read by setting it, so it is set to 0 and put back at once; with a mask
  // of 022 this gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool DirectoryIsGone(const fs::path& directory) {
  std::error_code error;
  const fs::path absolute = fs::absolute(directory, error);
  // Also true when the working directory itself is gone and the absolute path cannot be formed.
  return error || !fs::is_directory(absolute, error);
}

// The system's reason for the last failure, worded for the case a person
// cannot guess from it.
std::string Reason(int error, const fs::path& directory) {
  // ENOENT is reworded only when the directory is really missing; an empty directory means a bare
  // name in the current directory.
  if (error == ENOENT && DirectoryIsGone(directory)) {
    return directory.empty() ? "The current directory no longer exists."
                             : "The directory " + FullPath(directory.string()) + " does not exist.";
  }
  return std::strerror(error);
}

bool WriteAll(FileCalls& calls, int descriptor, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const long written = calls.Write(descriptor, bytes.data(), bytes.size());
    // An interrupted call wrote nothing and is simply tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that takes no bytes would loop forever, so it is reported as a full disk.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

FileCalls& SystemFileCalls() {
  static RealFileCalls calls;
  return calls;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                               FileCalls& calls) {
  const fs::path target(path);
  const fs::path directory = target.parent_path();
  // Hidden, beside the target: a rename within one file system is atomic.
  fs::path hidden(".");
  // For "pics/T.gif" the temporary file is "pics/.T.gif.XXXXXX"; for a bare name it lies in the
  // current directory.
  hidden += target.filename();
  hidden += ".XXXXXX";
  std::string temporary = (directory / hidden).string();
  const int descriptor = calls.CreateTemporary(temporary);
  // The temporary file was not created, so there is nothing to remove.
  if (descriptor < 0) return Reason(errno, directory);

  // Takes the errno saved before unlink, which may change errno itself.
  const auto abandon = [&](int error) {
    unlink(temporary.c_str());
    return Reason(error, directory);
  };
  // Flushing comes last, so the bytes and the mode are on disk before the rename makes the file
  // visible.
  if (!WriteAll(calls, descriptor, bytes) || fchmod(descriptor, ModeFor(path)) != 0 || calls.Flush(descriptor) != 0) {
    // Saved before Close, whose own failure would overwrite errno.
    const int error = errno;
    calls.Close(descriptor);
    return abandon(error);
  }
  if (calls.Close(descriptor) != 0) return abandon(errno);
  if (calls.Rename(temporary, path) != 0) return abandon(errno);
  return std::nullopt;
}

std::string FullPath(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  // lexically_normal turns "/data/./a/../T.gif" into "/data/T.gif".
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace trajectoire
