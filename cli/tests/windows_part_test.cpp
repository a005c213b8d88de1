// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor's windows are a part the program loads when it starts without arguments: a copy of
// the program whose part is missing, or lies where another user could have put it, refuses to
// start in one Arabic line with status 1 and runs nothing of it; a part of its own beside it is
// loaded and started.
#include "shell/ui/windows_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "cli/tests/zanbar_process.h"
#include "entry/tests/build_tree_folder.h"

namespace {

namespace fs = std::filesystem;
using zanbar::cli::testing::ProcessOutcome;
using zanbar::shell::WindowsModuleName;

constexpr const char* kRefused = "zanbar: تعذر فتح نوافذ البرنامج: ";

class WindowsPart : public zanbar::cli::testing::ZanbarProcess {
 protected:
  // The program in a folder of the build tree with the given mode, its part beside it with the
  // given mode (none: no part), started without arguments and without a display.
  ProcessOutcome StartCopy(const std::string& name, fs::perms folderMode,
                           std::optional<fs::perms> partMode) {
    const fs::path folder = tree_.Path() / name;
    fs::create_directories(folder);
    const fs::path program = folder / "zanbar";
    std::error_code linked;
    fs::create_hard_link(ZANBAR_BINARY, program, linked);
    if (linked) fs::copy_file(ZANBAR_BINARY, program);
    if (partMode) {
      // A copy, so that changing its mode leaves the build's own alone.
      fs::copy_file(fs::path(ZANBAR_BINARY).parent_path() / WindowsModuleName,
                    folder / WindowsModuleName);
      fs::permissions(folder / WindowsModuleName, *partMode);
    }
    fs::permissions(folder, folderMode);
    return Run({.environment = {{"WAYLAND_DISPLAY", {}}, {"XDG_SESSION_TYPE", {}}},
                .program = program.string()});
  }

  const zanbar::entry::testing::BuildTreeFolder tree_{"windows_part"};
};

TEST_F(WindowsPart, APartMissingOrOpenToOthersIsRefusedInOneLine) {
  const auto plain = fs::perms(0755), file = fs::perms(0644);
  const fs::path root = tree_.Path();
  const struct {
    const char* name;
    fs::perms folderMode;
    std::optional<fs::perms> partMode;
    std::string reason;  // how the line goes on
  } cases[] = {
      // Not beside the program: looked for in the installed parts folder, where there is none.
      {"missing", plain, std::nullopt, "الملف غير موجود: "},
      {"writable", plain, fs::perms(0666),
       "يمكن لغير مالك " + (root / "writable" / WindowsModuleName).string() + " الكتابة فيه"},
      {"open", fs::perms(0777), file,
       "يمكن لغير مالك " + (root / "open").string() + " الكتابة فيه"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessOutcome run = StartCopy(c.name, c.folderMode, c.partMode);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(kRefused + c.reason)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Named whole: the file others may write, or where the missing part was looked for.
    const std::string named =
        c.partMode ? " الكتابة فيه\n" : std::string("/zanbar/") + WindowsModuleName + "\n";
    EXPECT_TRUE(run.err.ends_with(named)) << run.err;
  }
}

// The same copy with a part of its own beside it, made safe, starts the windows: here, where
// there is no display, they say so.
TEST_F(WindowsPart, ASafePartBesideTheProgramIsStarted) {
  const ProcessOutcome run = StartCopy("safe", fs::perms(0755), fs::perms(0644));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("zanbar: no display")) << run.err;
}

}  // namespace
