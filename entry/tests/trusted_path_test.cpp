// SPDX-License-Identifier: GPL-3.0-or-later
// Where code may be loaded from: only a file that root or the user alone could have put there.
#include "entry/core/trusted_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "entry/tests/build_tree_folder.h"

namespace {

namespace fs = std::filesystem;
using zanbar::entry::DistrustOf;

// Files planted in a folder of the build tree: the system's temporary folder would distrust
// everything below it.
class TrustedPath : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(temporary_); }
  // A part file at the folder's path below the scratch folder, each folder with its mode.
  std::string Plant(const std::string& folder, mode_t folderMode, mode_t fileMode) {
    const fs::path where = scratch_ / folder;
    fs::create_directories(where);
    for (fs::path step = where; step != scratch_; step = step.parent_path())
      fs::permissions(step, fs::perms(step == where ? folderMode : 0755));
    const std::string part = (where / "libpart.so").string();
    std::ofstream(part) << "part";
    fs::permissions(part, fs::perms(fileMode));
    return part;
  }
  std::string In(const std::string& name) const { return (scratch_ / name).string(); }

  const zanbar::entry::testing::BuildTreeFolder folder_{"trusted_path"};
  const fs::path& scratch_ = folder_.Path();
  fs::path temporary_ = fs::temp_directory_path() / ("trusted_path_" + std::to_string(getpid()));
};

TEST_F(TrustedPath, TrustsOnlyWhatNoOtherUserCouldHavePutThere) {
  const struct {
    std::string folder;
    mode_t folderMode, fileMode;
    std::string distrust;  // the step named
  } cases[] = {
      {"build", 0755, 0644, ""},
      {"build", 0700, 0600, ""},
      {"group", 0755, 0664, "file"},
      {"others", 0755, 0646, "file"},
      {"open", 0777, 0644, "folder"},
      {"grouped", 0775, 0644, "folder"},
      {"sticky", 01777, 0644, ""},  // others may add their own files, not replace ours
      {"deep/open/inner", 0755, 0644, "deep/open"},  // a folder above opened to all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    fs::remove_all(In(c.folder.substr(0, c.folder.find('/'))));
    const std::string part = Plant(c.folder, c.folderMode, c.fileMode);
    if (c.distrust == "deep/open") fs::permissions(In("deep/open"), fs::perms(0777));
    std::string expected;
    if (c.distrust == "file") expected = "يمكن لغير مالك " + part + " الكتابة فيه";
    if (c.distrust == "folder") expected = "يمكن لغير مالك " + In(c.folder) + " الكتابة فيه";
    if (c.distrust == "deep/open") expected = "يمكن لغير مالك " + In("deep/open") + " الكتابة فيه";
    EXPECT_EQ(DistrustOf(part, geteuid()), expected);
  }
}

// A file of another user: nobody's where the test runs as root (who may give a file away),
// else the test's own file judged for another user.
TEST_F(TrustedPath, DistrustsAnotherUsersFile) {
  const std::string part = Plant("build", 0755, 0644);
  uid_t judgedFor = geteuid() + 1;
  if (geteuid() == 0) {
    ASSERT_EQ(chown(part.c_str(), 65534, 65534), 0);
    judgedFor = 0;
  }
  EXPECT_EQ(DistrustOf(part, judgedFor), part + " ملك مستخدم آخر");
}

// A link is judged by where it leads: into a folder of the system's temporary folder that is
// anyone's to write.
TEST_F(TrustedPath, FollowsLinksAndNamesAMissingFile) {
  fs::create_directories(temporary_);
  fs::permissions(temporary_, fs::perms(0777));
  std::ofstream((temporary_ / "libpart.so").string()) << "part";
  fs::create_symlink(temporary_ / "libpart.so", In("link.so"));
  const std::string open = fs::canonical(temporary_).string();
  EXPECT_EQ(DistrustOf(In("link.so"), geteuid()), "يمكن لغير مالك " + open + " الكتابة فيه");
  EXPECT_EQ(DistrustOf(In("none.so"), geteuid()), "الملف غير موجود: " + In("none.so"));
}

}  // namespace
