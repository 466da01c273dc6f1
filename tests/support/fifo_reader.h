#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

namespace trajectoire::testing {

// The reading end of a FIFO, opened before any writer comes so that a writer
// finds it there. It reads on a thread of its own until the writer closes, or
// goes away early, as a reader that has seen enough does. It gives up after
// 10 s without a writer, so that no test waits for ever.
class FifoReader {
 public:
  explicit FifoReader(const std::filesystem::path& fifo,
                      std::size_t goAwayAfter = std::numeric_limits<std::size_t>::max());
  ~FifoReader();
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  // Everything read, once the reading has ended.
  std::vector<std::uint8_t> Received();

 private:
  void Read(std::size_t goAwayAfter);

  int descriptor_;
  std::vector<std::uint8_t> received_;
  std::thread thread_;
};

}  // namespace trajectoire::testing
