// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading what a writer sends down a pipe, so that the writer never waits on a full pipe.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace zanbar::output::testing {

// Reads a descriptor to its end and closes it.
inline std::string ReadToEnd(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  close(fd);
  return bytes;
}

// The reader of a named pipe that stands where a file is to be written. It is open before the
// writer starts, so opening the pipe to write never waits; it keeps a write end of its own
// until told the writer is done, so the pipe does not end before the writer has opened it.
class FifoReader {
 public:
  explicit FifoReader(const std::string& fifo)
      : readEnd_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK)),
        heldWriteEnd_(readEnd_ >= 0 ? open(fifo.c_str(), O_WRONLY) : -1) {
    if (heldWriteEnd_ < 0) return;
    fcntl(readEnd_, F_SETFL, fcntl(readEnd_, F_GETFL) & ~O_NONBLOCK);
    reader_ = std::thread([this] { received_ = ReadToEnd(readEnd_); });
  }
  ~FifoReader() {
    if (reader_.joinable()) {
      WriterDone();
    } else if (readEnd_ >= 0) {
      close(readEnd_);
    }
  }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  bool IsOpen() const { return reader_.joinable(); }

  // Everything the writer sent, once it has finished and closed the pipe.
  std::string WriterDone() {
    close(heldWriteEnd_);
    reader_.join();
    heldWriteEnd_ = readEnd_ = -1;  // the reader closed its end at the end of the pipe
    return received_;
  }

 private:
  int readEnd_;
  int heldWriteEnd_;
  std::string received_;
  std::thread reader_;
};

}  // namespace zanbar::output::testing
