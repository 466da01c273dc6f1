#include "picture_files/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace trajectoire {
namespace {

namespace fs = std::filesystem;
using Kind = FileDestination::Kind;
using Bytes = std::span<const std::uint8_t>;

class RealFileCalls final : public FileCalls {
 public:
  int CreateTemporary(std::string& pathTemplate) override { return mkstemp(pathTemplate.data()); }
  // Non-blocking only while opening, so that the writes still wait for a slow reader.
  int OpenExisting(const std::string& path) override {
    const int descriptor = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0 || fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0) {
      return descriptor;
    }
    const int error = errno;
    close(descriptor);
    errno = error;
    return -1;
  }
  long Write(int descriptor, const std::uint8_t* bytes, std::size_t count) override {
    return ::write(descriptor, bytes, count);
  }
  int Flush(int descriptor) override { return fsync(descriptor); }
  int Close(int descriptor) override { return close(descriptor); }
  int Rename(const std::string& from, const std::string& to) override { return rename(from.c_str(), to.c_str()); }
};

// SIGPIPE held back while writing, so that a pipe whose reader has gone fails
// the write with EPIPE; the signal that write raised is then taken away.
class PipeSignalHeldBack {
 public:
  PipeSignalHeldBack() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
  }
  ~PipeSignalHeldBack() {
    if (raised_) {
      const timespec now{};
      sigtimedwait(&pipe_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  PipeSignalHeldBack(const PipeSignalHeldBack&) = delete;
  PipeSignalHeldBack& operator=(const PipeSignalHeldBack&) = delete;
  void Raised() { raised_ = true; }

 private:
  sigset_t pipe_{};
  sigset_t before_{};
  bool raised_ = false;
};

// ".name.XXXXXX", hidden beside the target, where a rename is atomic. A long
// name is cut so that the temporary's fits wherever the target's does, never
// inside a UTF-8 character.
std::string TemporaryName(const std::string& name, const fs::path& directory) {
  static constexpr std::string_view kUnique = ".XXXXXX";
  long longest = pathconf(directory.empty() ? "." : directory.c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = NAME_MAX;
  const long room = std::max(0L, longest - 1 - static_cast<long>(kUnique.size()));
  std::size_t kept = std::min(name.size(), static_cast<std::size_t>(room));
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  std::string hidden(1, '.');
  hidden.append(name, 0, kept).append(kUnique);
  return hidden;
}

// A file made by mkstemp is private to its owner. The finished file gets the
// owner, group and mode of the file it replaces, as far as the process may
// set them (only root gives a file away), or the mode of an ordinary new file.
bool TakeOverOwnerAndMode(int descriptor, const FileDestination& destination) {
  if (destination.kind == Kind::New) {
    const mode_t mask = umask(0);
    umask(mask);
    return fchmod(descriptor, 0666 & ~mask) == 0;
  }
  const struct stat& earlier = destination.existing;
  if (fchown(descriptor, earlier.st_uid, earlier.st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = fchown(descriptor, static_cast<uid_t>(-1), earlier.st_gid);
  }
  // After fchown, which clears the set-user-ID bits.
  return fchmod(descriptor, earlier.st_mode & 07777) == 0;
}

WriteResult ReplaceWhole(const FileDestination& destination, Bytes bytes, FileCalls& calls) {
  const fs::path target(destination.path);
  const fs::path directory = target.parent_path();
  std::string temporary = (directory / TemporaryName(target.filename().string(), directory)).string();
  const int descriptor = calls.CreateTemporary(temporary);
  if (descriptor < 0) return Reason(errno, directory);

  const auto abandon = [&](const WriteFailure& reason) {
    unlink(temporary.c_str());
    return reason;
  };
  auto reason = WriteToDescriptor(descriptor, bytes, calls);
  if (!reason && (!TakeOverOwnerAndMode(descriptor, destination) || calls.Flush(descriptor) != 0)) {
    reason = WriteFailure::System(errno);
  }
  if (reason) {
    calls.Close(descriptor);
    return abandon(*reason);
  }
  if (calls.Close(descriptor) != 0) return abandon(Reason(errno, directory));
  if (calls.Rename(temporary, destination.path) != 0) return abandon(Reason(errno, directory));
  return std::nullopt;
}

// There is no all-or-nothing form for a device or a pipe: a failure says why.
WriteResult WriteInto(const FileDestination& destination, Bytes bytes, FileCalls& calls) {
  const int descriptor = calls.OpenExisting(destination.path);
  if (descriptor < 0) {
    if (errno == ENXIO && S_ISFIFO(destination.existing.st_mode)) {
      return WriteFailure{WriteFailure::Case::NoPipeReader, errno, {}};
    }
    return WriteFailure::System(errno);
  }
  auto reason = WriteToDescriptor(descriptor, bytes, calls);
  if (calls.Close(descriptor) != 0 && !reason) reason = WriteFailure::System(errno);
  return reason;
}

}  // namespace

FileCalls& SystemFileCalls() {
  static RealFileCalls calls;
  return calls;
}

WriteResult WriteFileAtomically(const std::string& path, Bytes bytes, FileCalls& calls) {
  const FileDestination destination = Locate(path);
  if (destination.error != 0) return Reason(destination.error, fs::path(path).parent_path());
  if (destination.kind == Kind::Special) return WriteInto(destination, bytes, calls);
  return ReplaceWhole(destination, bytes, calls);
}

WriteResult WriteToDescriptor(int descriptor, Bytes bytes, FileCalls& calls) {
  PipeSignalHeldBack pipeSignal;
  while (!bytes.empty()) {
    const long written = calls.Write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) return WriteFailure::System(ENOSPC);
    if (written < 0) {
      if (errno == EPIPE) pipeSignal.Raised();
      return WriteFailure::System(errno);
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

}  // namespace trajectoire
