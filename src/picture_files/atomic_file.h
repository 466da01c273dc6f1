#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace trajectoire {

// The system calls a write goes through, so that a test can make any one of
// them fail as a full or read-only disk would. Each returns what the system
// call returns and leaves its reason in errno.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  // Creates a new file from a template ending in XXXXXX, as mkstemp does.
  virtual int CreateTemporary(std::string& pathTemplate) = 0;
  virtual long Write(int descriptor, const std::uint8_t* bytes, std::size_t count) = 0;
  virtual int Flush(int descriptor) = 0;
  virtual int Close(int descriptor) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
};

// The calls of the running system.
FileCalls& SystemFileCalls();

// Writes `bytes` to the file at `path`, all or nothing: they go to a new file
// beside it, which is flushed to the disk and then renamed over `path`. On any
// failure the new file is removed and an earlier file at `path` stays as it
// was. Returns why it failed, as the system says it ("No space left on
// device"), or nothing on success.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                               FileCalls& calls = SystemFileCalls());

// The path as a person can find it: absolute where the working directory
// still exists, as given otherwise.
std::string FullPath(const std::string& path);

}  // namespace trajectoire
