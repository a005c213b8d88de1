// SPDX-License-Identifier: GPL-3.0-or-later
// The command line under hostile conditions: a full disk, a command that stops, targets that
// are not regular files, names that are not UTF-8, box values that look like options, and no
// display at all. Whatever happens, no file is left half-written and nothing aborts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  std::string out, err;
  int status = -1;  // the exit status; -1 when the program did not exit (a signal)
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads a descriptor to its end and closes it.
std::string ReadAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  close(fd);
  return bytes;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// How the program is started.
struct Start {
  std::vector<std::string> arguments;
  std::map<std::string, std::optional<std::string>> environment;  // nothing: unset
  std::optional<rlim_t> fileSizeLimit;  // a full disk, as far as the program can tell
};

constexpr const char* kOld = "old content that must survive\n";
constexpr const char* kWrongNumber = "عفوا ...يجب ادخال الاعداد بطريقة سليمة \n";
constexpr const char* kPairCheckData = "يجب التأكد من ادخال البيانات بصورة سليمة\n";

class SafeOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zanbar-safe-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the program with stdout and stderr on pipes, as a script reading them has (a pipe
  // is not held to the file-size limit).
  Outcome Zanbar(const Start& start) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char*> argv{const_cast<char*>(ZANBAR_BINARY)};
      for (const auto& argument : start.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      unsetenv("DISPLAY");
      unsetenv("QT_QPA_PLATFORM");
      for (const auto& [name, value] : start.environment)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
      if (start.fileSizeLimit) {
        // A write past the limit fails with EFBIG instead of ending the program.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *start.fileSizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
      }
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
      execv(ZANBAR_BINARY, argv.data());
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Outcome outcome;
    std::thread errors([&] { outcome.err = ReadAll(err[0]); });
    outcome.out = ReadAll(out[0]);
    errors.join();
    int status = 0;
    waitpid(child, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }

  // The names in the folder.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(SafeOutput, ExponentsOfAnyLengthAreNumbersOrFailures) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"solve", "linear", "2", "1", "1e9223372036854775807"}, 1, kWrongNumber},
      {{"solve", "linear", "2", "1", "1e99999999999999999999"}, 1, kWrongNumber},
      {{"graph", "pair", "1e99999999999999999999", "1"}, 1, kPairCheckData},
      {{"graph", "pair", "1", "-1e9223372036854775808"}, 1, kPairCheckData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[2] + " " + c.arguments.back());
    const auto run = Zanbar({c.arguments});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // Too small is zero, whatever digits stand before the exponent: 2x + 0 = 6.
  const auto tiny = Zanbar({{"solve", "linear", "2", "0.01e-99999999999999999999", "6"}});
  EXPECT_EQ(tiny.status, 0);
  EXPECT_NE(tiny.out.find("حل المعادلة 2س=6\n"), std::string::npos) << tiny.out;
}

// A full disk or a command that stops: the file named is left exactly as it was.
TEST_F(SafeOutput, FailedOrStoppedCommandLeavesTheFileAsItWas) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;  // the file is added after the option
    std::optional<rlim_t> fileSizeLimit;
    std::string err;
  };
  const Case cases[] = {
      {"text on a full disk",
       {"solve", "linear", "2", "0", "6", "--save"},
       40,
       "تعذر حفظ الملف:\n"},
      {"bitmap on a full disk", {"graph", "pair", "1", "1", "-o"}, 40, "تعذر حفظ الملف:\n"},
      {"stopped on a check",
       {"solve", "linear", "0", "1", "2", "--save"},
       {},
       "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر\n"},
      {"stopped on the range",
       {"graph", "pair", "9", "1", "-o"},
       {},
       "لا يمكن التمثيل لاحداثي سينى اكبر من 7 لصغر مساحة الشبكة\n"},
      {"stopped on the error branch",
       {"solve", "linear", "2", "x", "1", "--save"},
       {},
       kWrongNumber},
  };
  for (const auto& c : cases) {
    for (const char* file : {"keep.txt", "keep.png"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + file);
      const fs::path target = dir_ / file;
      WriteBytes(target, kOld);
      const auto before = fs::last_write_time(target);
      Start start{c.arguments, {}, c.fileSizeLimit};
      start.arguments.push_back(target.string());

      const auto run = Zanbar(start);

      EXPECT_EQ(run.status, 1);
      const std::string err = c.fileSizeLimit ? c.err + target.string() + "\n" : c.err;
      EXPECT_EQ(run.err, err);
      EXPECT_TRUE(Slurp(target) == kOld) << "the old file changed";
      EXPECT_EQ(fs::last_write_time(target), before);
      EXPECT_EQ(Entries(), std::vector<std::string>{file});
      fs::remove(target);

      // Nor is a missing file created.
      Zanbar(start);
      EXPECT_TRUE(Entries().empty());
    }
  }
}

TEST_F(SafeOutput, StandardOutputIsWrittenInPlace) {
  const auto run = Zanbar({{"solve", "linear", "2", "0", "6", "--save", "/dev/stdout"}});
  EXPECT_EQ(run.status, 0);
  // The printed solution, then the saved file's bytes in windows-1256 ending in CR LF.
  const std::string printed = "حل المعادلة 2س=6\n";
  ASSERT_EQ(run.out.substr(0, printed.size()), printed);
  EXPECT_NE(run.out.find("\xcd\xe1 \xc7\xe1\xe3\xda\xc7\xcf\xe1\xc9 2\xd3=6\r\n"),
            std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 5), "{3}\r\n");
  EXPECT_EQ(run.err, "");
}

// Output redirected to a file keeps the printed text, and the saved file follows it.
TEST_F(SafeOutput, RedirectedStandardOutputIsWrittenInPlace) {
  const auto redirected = dir_ / "out.txt";
  const pid_t child = fork();
  if (child == 0) {
    if (!freopen(redirected.c_str(), "w", stdout)) _exit(127);
    execl(ZANBAR_BINARY, ZANBAR_BINARY, "solve", "linear", "2", "0", "6", "--save", "/dev/stdout",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string out = Slurp(redirected);
  const std::string printed = "حل المعادلة 2س=6\n";
  EXPECT_EQ(out.substr(0, printed.size()), printed);
  EXPECT_NE(out.find("\n\xcd\xe1 \xc7\xe1\xe3\xda\xc7\xcf\xe1\xc9 2\xd3=6\r\n"), std::string::npos);
  EXPECT_TRUE(out.ends_with("{3}\r\n"));
}

// A pipe standing where the file goes stays a pipe, and its reader gets the file.
TEST_F(SafeOutput, PipeIsWrittenInPlaceNotReplaced) {
  const auto fifo = dir_ / "fifo";
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"solve", "linear", "2", "0", "6", "--save"}, {"graph", "pair", "1", "1", "-o"}}) {
    SCOPED_TRACE(arguments[0]);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opened before the program starts, so it never waits for a reader; read until it has
    // ended and the pipe is drained (an empty read before then only means no writer yet).
    const int pipe = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    std::atomic<bool> ended = false;
    std::string received;
    std::thread reader([&] {
      char buffer[4096];
      for (;;) {
        const bool finished = ended;
        const ssize_t got = read(pipe, buffer, sizeof buffer);
        if (got > 0) {
          received.append(buffer, got);
        } else if (finished) {
          return;
        } else {
          std::this_thread::yield();
        }
      }
    });
    Start start{arguments};
    start.arguments.push_back(fifo.string());

    const auto run = Zanbar(start);
    ended = true;

    reader.join();
    close(pipe);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Entries(), std::vector<std::string>{"fifo"});
    EXPECT_TRUE(received.ends_with("\r\n") || received.starts_with("BM")) << received.size();
    fs::remove(fifo);
  }
}

TEST_F(SafeOutput, FileNamesAreBytes) {
  const std::string text =
                        "na\xff"
                        "me.txt",
                    picture = "sheet\xfe\x80.bmp";
  EXPECT_EQ(Zanbar({{"solve", "linear", "2", "0", "6", "--save", (dir_ / text).string()}}).status,
            0);
  EXPECT_EQ(Zanbar({{"graph", "pair", "1", "1", "-o", (dir_ / picture).string()}}).status, 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{text, picture}));
  EXPECT_TRUE(Slurp(dir_ / text).ends_with("{3}\r\n"));
  EXPECT_TRUE(Slurp(dir_ / picture).starts_with("BM"));
}

// A value that looks like one of the toolkit's options is a box text like any other.
TEST_F(SafeOutput, BoxValuesAreNeverToolkitOptions) {
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"graph", "pair", "-platform", "xcb"},
                                             {"graph", "pair", "1", "-platform"},
                                             {"graph", "pair", "-style", "fusion"}}) {
    SCOPED_TRACE(arguments[2] + " " + arguments[3]);
    const auto run = Zanbar({arguments});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kPairCheckData);
  }
}

TEST_F(SafeOutput, TutorWithoutADisplaySaysSoInOneLine) {
  const std::map<std::string, std::optional<std::string>> environments[] = {
      {{"WAYLAND_DISPLAY", {}}, {"XDG_SESSION_TYPE", {}}},
      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1999"}, {"WAYLAND_DISPLAY", {}}},
  };
  for (const auto& environment : environments) {
    SCOPED_TRACE(environment.size());
    const auto run = Zanbar({{}, environment});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("zanbar: no display")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
