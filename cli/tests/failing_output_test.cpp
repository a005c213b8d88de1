// SPDX-License-Identifier: GPL-3.0-or-later
// The command line when its output cannot go where it is sent: a full device or disk, a pipe
// nobody reads or whose reader leaves, a file-size limit, a file its user may not write. Each
// ends the command with its message and status 1: never a success that lost the output, never
// a wait without end, never a death by a signal without a word.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "cli/tests/zanbar_process.h"

namespace zanbar::cli::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kOld = "old content that must survive\n";
constexpr const char* kOutputLost = "zanbar: could not write the output\n";

constexpr std::string_view kNoReader = "لا يوجد برنامج يقرأ من هذا الأنبوب";

// The save's message: the name, then why it was not saved.
std::string CouldNotSave(const fs::path& path, std::string_view why) {
  return "تعذر حفظ الملف:\n" + path.string() + "\n" + std::string(why) + "\n";
}

// Done in the child just before the program starts: its privileges, limits or output.
using Preparation = std::function<void()>;

// The child's stdout on a file-size limit of a few bytes: a full disk, as far as it can tell.
void FileSizeLimit(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
}

void OutputTo(const char* device) {
  const int descriptor = open(device, O_WRONLY);
  if (descriptor < 0 || dup2(descriptor, STDOUT_FILENO) < 0) _exit(127);
}

// As root the program runs as nobody, for whom another user's read-only file is out of reach.
constexpr uid_t kNobody = 65534;
void AsNobodyWhenRoot() {
  if (geteuid() == 0 &&
      (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
    _exit(127);
}

struct Ended {
  std::string out, err;
  int status = -1;  // the exit status; -1 when a signal ended the program
  int signal = 0;
  bool hung = false;  // still running after a minute, and killed
};

class FailingOutput : public ZanbarProcess {
 protected:
  // Like Zanbar(), started as a shell starts it (broken pipes and file-size limits end it by
  // default), stdin read from the given text, stderr on a pipe that no file-size limit reaches,
  // and the preparation done last.
  Ended Run(const std::vector<std::string>& arguments, const Preparation& prepare = {},
            const std::string& input = "") {
    const auto in = dir_ / "in", out = dir_ / "out";
    std::ofstream(in, std::ios::binary) << input;
    int err[2];
    if (pipe(err) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char*> argv{const_cast<char*>(ZANBAR_BINARY)};
      for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      unsetenv("DISPLAY");
      unsetenv("QT_QPA_PLATFORM");
      std::signal(SIGPIPE, SIG_DFL);
      std::signal(SIGXFSZ, SIG_DFL);
      if (!freopen(in.c_str(), "r", stdin) || !freopen(out.c_str(), "w", stdout)) _exit(127);
      dup2(err[1], STDERR_FILENO);
      close(err[0]);
      close(err[1]);
      if (prepare) prepare();
      execv(ZANBAR_BINARY, argv.data());
      _exit(127);
    }
    close(err[1]);
    Ended ended;
    ended.err = ReadUntilEnd(err[0], child, ended.hung);
    int status = 0;
    waitpid(child, &status, 0);
    ended.out = Slurp(out);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ended;
  }

  // The files the commands write, kept apart from the runner's own.
  fs::path Files() {
    const fs::path files = dir_ / "files";
    fs::create_directories(files);
    return files;
  }

  std::vector<std::string> EntriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  // What the program writes to stderr until it ends; a program that takes more than a minute
  // is taken to wait for ever, and killed.
  static std::string ReadUntilEnd(int descriptor, pid_t child, bool& hung) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    std::string text;
    char buffer[4096];
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left <= 0ms) {
        hung = true;
        kill(child, SIGKILL);
        break;
      }
      pollfd waiting{descriptor, POLLIN, 0};
      if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
      const ssize_t got = read(descriptor, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, got);
    }
    close(descriptor);
    return text;
  }
};

TEST_F(FailingOutput, StandardOutputThatCannotBeWrittenFailsTheCommand) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
  } commands[] = {
      {"solve", {"solve", "linear", "2", "3", "7"}, ""},
      {"graph", {"graph", "quadratic", "1", "-5", "6"}, ""},
      {"check", {"check", "linear", "3", "1", "2"}, "3س=1\nس=0.33\n"},
      {"help", {"--help"}, ""},
      {"version", {"--version"}, ""},
  };
  const struct {
    const char* name;
    Preparation prepare;
  } outputs[] = {
      {"a full device", [] { OutputTo("/dev/full"); }},
      {"a file on a full disk", [] { FileSizeLimit(4); }},
      {"a pipe nobody reads",
       [] {
         int ends[2];
         if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) _exit(127);
         close(ends[0]);
       }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    const Ended written = Run(command.arguments, {}, command.input);
    ASSERT_EQ(written.status, 0) << written.err;
    ASSERT_GT(written.out.size(), 4u);
    for (const auto& output : outputs) {
      SCOPED_TRACE(output.name);
      const Ended lost = Run(command.arguments, output.prepare, command.input);
      EXPECT_EQ(lost.signal, 0);
      EXPECT_EQ(lost.status, 1);
      EXPECT_EQ(lost.err, kOutputLost);
    }
  }
}

// Past a file-size limit the save fails with its message; the old file stays as it was.
TEST_F(FailingOutput, FileSizeLimitFailsTheSave) {
  for (const auto& [option, name] : std::vector<std::pair<std::string, std::string>>{
           {"--save", "kept.txt"}, {"-o", "kept.bmp"}}) {
    SCOPED_TRACE(option);
    const fs::path target = Files() / name;
    std::ofstream(target, std::ios::binary) << kOld;
    const std::vector<std::string> arguments =
        option == "--save"
            ? std::vector<std::string>{"solve", "linear", "2", "3", "7", option, target.string()}
            : std::vector<std::string>{"graph", "quadratic",    "1", "-5", "6",
                                       option,  target.string()};

    const Ended ended = Run(arguments, [] {
      OutputTo("/dev/null");
      FileSizeLimit(64);
    });

    EXPECT_EQ(ended.signal, 0);
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.err, CouldNotSave(target, "الملف أكبر مما يسمح به النظام"));
    EXPECT_TRUE(Slurp(target) == kOld) << "the old file changed";
    EXPECT_EQ(EntriesOf(Files()), std::vector<std::string>{name});
    fs::remove(target);
  }
}

// Nobody reads the pipe named: the command fails at once, and the pipe stays.
TEST_F(FailingOutput, PipeNobodyReadsFailsAtOnce) {
  const fs::path fifo = Files() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"solve", "linear", "2", "3", "7", "--save", fifo.string()},
           {"graph", "quadratic", "1", "-5", "6", "-o", fifo.string()}}) {
    SCOPED_TRACE(arguments[0]);
    const Ended ended = Run(arguments);
    EXPECT_FALSE(ended.hung);
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.err, CouldNotSave(fifo, kNoReader));
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
}

// The reader leaves after the first bytes of a picture larger than the pipe holds.
TEST_F(FailingOutput, PipeWhoseReaderLeavesFailsTheSave) {
  const fs::path fifo = Files() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  bool reached = false;
  std::thread leaving([&] {
    pollfd waiting{reader, POLLIN, 0};
    reached = poll(&waiting, 1, 60000) == 1;
    close(reader);
  });

  const Ended ended = Run({"graph", "quadratic", "1", "-5", "6", "-o", fifo.string()});

  leaving.join();
  EXPECT_TRUE(reached);
  EXPECT_EQ(ended.signal, 0);
  EXPECT_EQ(ended.status, 1);
  EXPECT_EQ(ended.err, CouldNotSave(fifo, kNoReader));
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// Another user's read-only file is refused whatever the bytes of its name, though the folder
// would let the program replace it; a new file beside it is written. Without root the file is
// the test's own, which a user may not write either once it is read-only.
TEST_F(FailingOutput, ReadOnlyFileIsRefused) {
  const fs::path files = Files();
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(files, fs::perms::all);
  const Ended beside =
      Run({"solve", "linear", "2", "3", "7", "--save", (files / "beside.txt").string()},
          AsNobodyWhenRoot);
  if (beside.status == 127)
    GTEST_SKIP() << "the program cannot be run as nobody here: " << ZANBAR_BINARY;
  ASSERT_EQ(beside.status, 0) << beside.err;

  // The message shows a byte that is not UTF-8 as the replacement character.
  for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
           {"kept.txt", "kept.txt"}, {"kept\xff.txt", "kept\uFFFD.txt"}}) {
    for (const auto& [option, command] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"--save", {"solve", "linear", "2", "3", "7"}},
             {"-o", {"graph", "quadratic", "1", "-5", "6"}}}) {
      SCOPED_TRACE(name + " " + option);
      const fs::path target = files / name;
      std::ofstream(target, std::ios::binary) << kOld;
      fs::permissions(target,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      std::vector<std::string> arguments = command;
      arguments.insert(arguments.end(), {option, target.string()});

      const Ended ended = Run(arguments, AsNobodyWhenRoot);

      EXPECT_EQ(ended.status, 1);
      EXPECT_EQ(ended.err, CouldNotSave(files / shown, "لا توجد صلاحية للكتابة"));
      EXPECT_TRUE(Slurp(target) == kOld) << "the old file changed";
      EXPECT_EQ(EntriesOf(files), (std::vector<std::string>{"beside.txt", name}));
      fs::remove(target);
    }
  }
}

}  // namespace
}  // namespace zanbar::cli::testing
