// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the real program as a teacher's script would, in a scratch folder of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zanbar::cli::testing {

struct ProcessOutcome {
  std::string out, err;
  int status = -1;
};

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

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

  // Without a display: solve needs none, and graph draws offscreen by itself.
  ProcessOutcome Zanbar(const std::vector<std::string>& arguments) {
    const auto out = dir_ / "out", err = dir_ / "err";
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char*> argv{const_cast<char*>(ZANBAR_BINARY)};
      for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      unsetenv("DISPLAY");
      unsetenv("QT_QPA_PLATFORM");
      if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr)) _exit(127);
      execv(ZANBAR_BINARY, argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  }

  std::filesystem::path dir_;
};

}  // namespace zanbar::cli::testing
