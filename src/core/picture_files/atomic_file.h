#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "picture_files/file_destination.h"

namespace trajectoire {

// The system calls a write goes through, so that a test can make any one of
// them fail as a full or read-only disk would. Each returns what the system
// call returns and leaves its reason in errno.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  // Creates a new file from a template ending in XXXXXX, as mkstemp does.
  virtual int CreateTemporary(std::string& pathTemplate) = 0;
  // Opens a device, pipe or socket for writing. A pipe that no program reads
  // fails at once with ENXIO instead of waiting for a reader.
  virtual int OpenExisting(const std::string& path) = 0;
  virtual long Write(int descriptor, const std::uint8_t* bytes, std::size_t count) = 0;
  virtual int Flush(int descriptor) = 0;
  virtual int Close(int descriptor) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
};

// The calls of the running system.
FileCalls& SystemFileCalls();

// Why a write failed, or nothing on success.
using WriteResult = std::optional<WriteFailure>;

// Writes `bytes` to the file at `path`, all or nothing: they go to a new file
// beside it, which is flushed to the disk and then renamed over `path`. On any
// failure the new file is removed and an earlier file at `path` stays as it
// was. A symbolic link stays a link: the file it points to is replaced, with
// its owner, group and mode where the process may set them. A device, pipe or
// socket is written into, the one thing done without the new file. What
// `Locate` refuses is left alone. Returns why it failed, as the system says
// it ("No space left on device") or the program finds it, or nothing on success.
WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                FileCalls& calls = SystemFileCalls());

// Writes all of `bytes` to an open descriptor, checking every write. A pipe
// whose reader has gone fails with "Broken pipe" instead of ending the program.
WriteResult WriteToDescriptor(int descriptor, std::span<const std::uint8_t> bytes,
                              FileCalls& calls = SystemFileCalls());

}  // namespace trajectoire
