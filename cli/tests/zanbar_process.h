// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the real program as a teacher's script would, in a scratch folder of its own: its
// standard input from a text, its standard output and errors on pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "output/tests/pipe_reader.h"

namespace zanbar::cli::testing {

struct ProcessOutcome {
  std::string out, err;
  int status = -1;  // the exit status; -1 when the program did not exit (a signal)
};

// How the program is started.
struct Start {
  std::vector<std::string> arguments;
  std::string input{};  // its standard input
  // Set or, without a value, unset on top of the test's environment less any display.
  std::map<std::string, std::optional<std::string>> environment{};
  std::optional<rlim_t> fileSizeLimit{};  // a full disk, as far as the program can tell
  // Standard output goes to this file instead of a pipe; the outcome's out stays empty.
  std::optional<std::filesystem::path> outputFile{};
  std::string program = ZANBAR_BINARY;  // a copy elsewhere finds its parts beside itself
};

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program running with its standard input and output on pipes the test holds, so what it
// answers can be read while its input is still open.
class Conversation {
 public:
  Conversation(pid_t child, int input, int output) : child_(child), in_(input), out_(output) {}
  ~Conversation() { Finish(); }
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;

  void Write(std::string_view text) {
    ASSERT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // The next line it prints, without its LF; nullopt when its output ends first. A program
  // that waits for the end of its input never answers: the guard, far beyond any judging,
  // makes that a failure instead of a test that hangs.
  std::optional<std::string> ReadLine() {
    std::string line;
    for (char byte = 0;;) {
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, 60000) != 1 || read(out_, &byte, 1) != 1) return std::nullopt;
      if (byte == '\n') return line;
      line += byte;
    }
  }

  // Ends it at once, wherever it is, as a power button or `kill -9` would.
  void Kill() {
    if (child_ < 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    close(in_);
    close(out_);
    child_ = -1;
  }

  // Ends its input and waits for it: the rest of its output and its exit status.
  ProcessOutcome Finish() {
    ProcessOutcome outcome;
    if (child_ < 0) return outcome;
    close(in_);
    outcome.out = output::testing::ReadToEnd(out_);
    int status = 0;
    waitpid(child_, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child_ = -1;
    return outcome;
  }

 private:
  pid_t child_;
  int in_, out_;
};

class ZanbarProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ =
        std::filesystem::temp_directory_path() / ("zanbar-cli-" + std::to_string(getpid()) + "-" +
                                                  test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  ProcessOutcome Zanbar(const std::vector<std::string>& arguments) { return Run({arguments}); }

  // Without a display: solve needs none, and graph draws offscreen by itself. The input lies
  // in a file beside the scratch folder, so that the folder holds only what the program made.
  ProcessOutcome Run(const Start& start) {
    const auto input = dir_.string() + ".in";
    std::ofstream(input, std::ios::binary) << start.input;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      const int in = open(input.c_str(), O_RDONLY);
      if (in < 0) _exit(127);
      dup2(in, STDIN_FILENO);
      close(in);
      Exec(start, out[1], err[1], {out[0], out[1], err[0], err[1]});
    }
    close(out[1]);
    close(err[1]);
    ProcessOutcome outcome;
    std::thread errors([&] { outcome.err = output::testing::ReadToEnd(err[0]); });
    outcome.out = output::testing::ReadToEnd(out[0]);
    errors.join();
    int status = 0;
    waitpid(child, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove(input);
    return outcome;
  }

  // Standard errors go where the test's own go.
  std::unique_ptr<Conversation> Converse(const Start& start) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return nullptr;
    const pid_t child = fork();
    if (child == 0) {
      dup2(in[0], STDIN_FILENO);
      Exec(start, out[1], STDERR_FILENO, {in[0], in[1], out[0], out[1]});
    }
    close(in[0]);
    close(out[1]);
    return std::make_unique<Conversation>(child, in[1], out[0]);
  }

  std::filesystem::path dir_;

 private:
  // In the child, its standard input in place: never returns.
  [[noreturn]] static void Exec(const Start& start, int out, int err,
                                std::initializer_list<int> pipeEnds) {
    std::vector<char*> argv{const_cast<char*>(start.program.c_str())};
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
    if (start.outputFile) out = open(start.outputFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0) _exit(127);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (start.outputFile) close(out);
    for (int fd : pipeEnds) close(fd);
    execv(start.program.c_str(), argv.data());
    _exit(127);
  }
};

}  // namespace zanbar::cli::testing
