// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/capped_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zanbar::entry {
namespace {

// The size of one read, and of the buffer ReadAll keeps on the stack.
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;

// Opening a folder for reading only normally succeeds on Linux, so a folder is usually reported by
// TypeProblem and not by the EISDIR case.
std::string OpenProblem(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "الملف غير موجود";
    case EACCES:
    case EPERM:
      return "لا يسمح بقراءة الملف";
    case EISDIR:
      return "هذا مجلد وليس ملفا";
    default:
      return "تعذر فتح الملف";
  }
}

// An empty result means a regular file, which is also how FileText marks success.
std::string TypeProblem(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return "هذا مجلد وليس ملفا";
  if (!S_ISREG(status.st_mode)) return "هذا ليس ملفا عاديا";
  return {};
}

// Whole kilobytes, rounded down: a cap of 1048576 bytes is shown as 1024.
std::string TooLarge(ReadCaps caps) {
  return "حجم الملف أكبر من " + std::to_string(caps.bytes / 1024) + " كيلوبايت";
}

std::string TooLong(ReadCaps caps) {
  return "في الملف أكثر من " + std::to_string(caps.lines) + " سطر";
}

// Lines as a reader counts them: a last line without its line end counts too.
std::size_t LineCount(const std::string& text, std::size_t lineEnds) {
  return lineEnds + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// The whole file behind the descriptor, within the caps.
FileText ReadAll(int descriptor, ReadCaps caps) {
  FileText file;
  std::size_t lineEnds = 0;
  char chunk[kChunkBytes];
  for (;;) {
    const ssize_t got = read(descriptor, chunk, sizeof chunk);
    // A signal interrupted the read before any byte came: nothing is lost and it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {{}, "حدث خطأ أثناء قراءة الملف"};
    if (got == 0) break;
    const auto size = static_cast<std::size_t>(got);
    // Tested before the append, so the text held never exceeds the cap.
    if (file.text.size() + size > caps.bytes) return {{}, TooLarge(caps)};
    lineEnds += static_cast<std::size_t>(std::count(chunk, chunk + size, '\n'));
    if (lineEnds > caps.lines) return {{}, TooLong(caps)};
    file.text.append(chunk, size);
  }
  // The loop counts only line ends. With a cap of 2, "a\nb\nc" passes there with two, and its
  // unended third line is caught here.
  if (LineCount(file.text, lineEnds) > caps.lines) return {{}, TooLong(caps)};
  return file;
}

}  // namespace

FileText ReadCappedFile(const std::string& path, ReadCaps caps) {
  // Not blocking: a FIFO with no writer must not hold the program up before it is refused.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    // Saved at once, because building the message could change errno.
    const int error = errno;
    return {{}, OpenProblem(error), error == ENOENT || error == ENOTDIR};
  }
  struct stat status {};
  FileText file;
  // Asks about the open descriptor, not the path, so the file tested is the one that is read.
  if (fstat(descriptor, &status) != 0) {
    file.problem = "تعذر فتح الملف";
  } else if (file.problem = TypeProblem(status); file.Read()) {
    // Refuses early by the reported size; ReadAll still counts, as a file may report 0 or grow
    // meanwhile.
    if (static_cast<unsigned long long>(status.st_size) > caps.bytes)
      file.problem = TooLarge(caps);
    else
      file = ReadAll(descriptor, caps);
  }
  close(descriptor);
  return file;
}

}  // namespace zanbar::entry
