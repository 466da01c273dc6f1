#include "picture_files/file_destination.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace trajectoire {
namespace {

namespace fs = std::filesystem;
using Kind = FileDestination::Kind;

// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;

FileDestination Refused(int error) { return FileDestination{Kind::New, {}, {}, error}; }

// The name a chain of links that points nowhere ends at, where a write makes
// the file, as editors do.
FileDestination EndOfDanglingLinks(fs::path path) {
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return FileDestination{Kind::New, path.string()};
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return Refused(error.value());
    path = path.parent_path() / target;  // an absolute target replaces the whole path
  }
  return Refused(ELOOP);
}

// A file with no write permission for anyone is refused to root as well.
int WriteRefusal(const std::string& name, const struct stat& existing) {
  if (S_ISDIR(existing.st_mode)) return EISDIR;
  if ((existing.st_mode & 0222) == 0) return EACCES;
  return faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

bool DirectoryIsGone(const fs::path& directory) {
  std::error_code error;
  const fs::path absolute = fs::absolute(directory, error);
  return error || !fs::is_directory(absolute, error);
}

}  // namespace

FileDestination Locate(const std::string& name) {
  struct stat existing {};
  if (stat(name.c_str(), &existing) != 0) return errno == ENOENT ? EndOfDanglingLinks(name) : Refused(errno);
  if (const int refusal = WriteRefusal(name, existing)) return Refused(refusal);
  if (!S_ISREG(existing.st_mode)) return FileDestination{Kind::Special, name, existing};
  // Replaced where it lies: beside it the temporary, there the rename.
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(name.c_str(), nullptr), &std::free);
  if (!real) return Refused(errno);
  return FileDestination{Kind::Regular, real.get(), existing};
}

WriteFailure Reason(int error, const fs::path& directory) {
  using Case = WriteFailure::Case;
  if (error == ENOENT && DirectoryIsGone(directory)) {
    if (directory.empty()) return WriteFailure{Case::CurrentDirectoryGone, error, {}};
    return WriteFailure{Case::DirectoryGone, error, FullPath(directory.string())};
  }
  return WriteFailure::System(error);
}

std::string FullPath(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace trajectoire
