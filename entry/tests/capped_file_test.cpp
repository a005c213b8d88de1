// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program reads a file: whatever the name leads to, a text within the caps or
// a reason in Arabic, never a block, a flood or an exception.
#include "entry/core/capped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using zanbar::entry::FileText;
using zanbar::entry::ReadCappedFile;
using zanbar::entry::ReadCaps;

constexpr ReadCaps kCaps{.bytes = 2048, .lines = 10};

class CappedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("capped_file_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path folder_;
};

TEST_F(CappedFile, ReadsAWholeFileWithinTheCaps) {
  const std::string text = "quadratic 1 -5 6\r\n# \xEF\xBB\xBF and bytes \x01 kept as they are";
  const FileText read = ReadCappedFile(Write("list.txt", text), kCaps);
  EXPECT_TRUE(read.Read()) << read.problem;
  EXPECT_EQ(read.text, text);
  const FileText empty = ReadCappedFile(Write("empty.txt", ""), kCaps);
  EXPECT_TRUE(empty.Read());
  EXPECT_EQ(empty.text, "");
}

// Ten lines pass, whether or not the last ends; an eleventh, even a blank one, is too many.
TEST_F(CappedFile, RefusesAFileOverEitherCap) {
  const struct {
    const char* name;
    std::string bytes;
    std::string problem;
  } cases[] = {
      {"ten ended lines", std::string(10, '\n'), ""},
      {"ten lines, the last unended", std::string(9, '\n') + "x", ""},
      {"eleven lines", std::string(10, '\n') + "x", "في الملف أكثر من 10 سطر"},
      {"eleven blank lines", std::string(11, '\n'), "في الملف أكثر من 10 سطر"},
      {"2048 bytes", std::string(2048, 'x'), ""},
      {"2049 bytes", std::string(2049, 'x'), "حجم الملف أكبر من 2 كيلوبايت"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileText read = ReadCappedFile(Write("file", c.bytes), kCaps);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.text, c.problem.empty() ? c.bytes : "");
  }
}

// What a name may lead to besides a file. Each is answered at once: the FIFO has no writer and
// would block a plain open; /dev/zero never ends; /proc/self/mem fails its first read (an I/O
// error); /proc/self/clear_refs may be opened but not read.
TEST_F(CappedFile, AnswersEveryOtherKindOfNameWithAReason) {
  const std::string fifo = (folder_ / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string problem;
  } cases[] = {
      {folder_.string(), "هذا مجلد وليس ملفا"},
      {"/dev/zero", "هذا ليس ملفا عاديا"},
      {fifo, "هذا ليس ملفا عاديا"},
      {"/proc/self/mem", "حدث خطأ أثناء قراءة الملف"},
      {"/proc/self/clear_refs", "حدث خطأ أثناء قراءة الملف"},
      {(folder_ / "none.txt").string(), "الملف غير موجود"},
      {Write("plain", "x") + "/under", "الملف غير موجود"},
      {"/proc/self/cmdline", ""},  // no size reported, read to its end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const FileText read = ReadCappedFile(c.path, kCaps);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.missing, c.problem == "الملف غير موجود");
    if (!c.problem.empty()) {
      EXPECT_EQ(read.text, "");
    }
  }
  // A /proc file that reports no size is still held to the caps.
  EXPECT_EQ(ReadCappedFile("/proc/self/maps", {.bytes = 64, .lines = 1000}).problem,
            "حجم الملف أكبر من 0 كيلوبايت");
}

// A file its reader may not read. Root reads any file, so there the read is made by a child
// that has given up root for the user nobody.
TEST_F(CappedFile, SaysAFileMayNotBeRead) {
  const std::string path = Write("secret", "x");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  if (geteuid() != 0) {
    EXPECT_EQ(ReadCappedFile(path, kCaps).problem, "لا يسمح بقراءة الملف");
    return;
  }
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
    const std::string problem = ReadCappedFile(path, kCaps).problem;
    _exit(write(pipeEnds[1], problem.data(), problem.size()) == static_cast<ssize_t>(problem.size())
              ? 0
              : 4);
  }
  close(pipeEnds[1]);
  std::string problem;
  char buffer[256];
  for (ssize_t got = 0; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    problem.append(buffer, static_cast<size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(problem, "لا يسمح بقراءة الملف");
}

}  // namespace
