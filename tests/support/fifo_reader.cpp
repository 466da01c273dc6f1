/*
 * Opens a FIFO for reading without blocking and, in the constructor, starts a thread that appends
 * whatever arrives to received_. descriptor_ is declared before thread_, so the descriptor exists
 * before the thread reads it. Received and the destructor both join the thread, so received_ is
 * only handed out after reading has stopped.
 */
#include "support/fifo_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace trajectoire::testing {

FifoReader::FifoReader(const std::filesystem::path& fifo, std::size_t goAwayAfter)
    : descriptor_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK)), thread_([this, goAwayAfter] { Read(goAwayAfter); }) {}

FifoReader::~FifoReader() {
  if (thread_.joinable()) thread_.join();
}

std::vector<std::uint8_t> FifoReader::Received() {
  if (thread_.joinable()) thread_.join();
  return received_;
}

// Until a writer has come, poll waits for data instead of seeing the FIFO's end.
void FifoReader::Read(std::size_t goAwayAfter) {
  std::uint8_t buffer[65536];
  while (descriptor_ >= 0 && received_.size() < goAwayAfter) {
    pollfd ready{descriptor_, POLLIN, 0};
    // Waits at most 10000 ms for data; a timeout or a poll error ends the reading.
    if (poll(&ready, 1, 10000) <= 0) break;
    const ssize_t got = read(descriptor_, buffer, sizeof buffer);
    // A read that would block or was interrupted is retried; end of file or any other error stops.
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (got <= 0) break;
    received_.insert(received_.end(), buffer, buffer + got);
  }
  // The descriptor is closed on the reading thread, once no further reads can happen.
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace trajectoire::testing
