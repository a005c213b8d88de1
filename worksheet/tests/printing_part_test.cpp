// SPDX-License-Identifier: GPL-3.0-or-later
// The printing part runs in the program: a copy planted where another user could have put it
// is refused with its reason and never loaded, and the part is never looked for from the
// program's own folder upwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <filesystem>
#include <string>

#include "entry/tests/build_tree_folder.h"
#include "entry/ui/program_files.h"
#include "worksheet/ui/printing.h"

namespace zanbar::worksheet::ui {
namespace {

namespace fs = std::filesystem;

bool Loaded(const std::string& path) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray::fromStdString(path));
}

class PlantedPart : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(temporary_); }
  // A copy of the real part in the folder, the folder and the file given their modes.
  static std::string Plant(const fs::path& folder, fs::perms folderMode, fs::perms fileMode) {
    fs::create_directories(folder);
    fs::permissions(folder, folderMode);
    const fs::path part = folder / PrintingModuleName;
    fs::copy_file(QFile::encodeName(PrintingModulePath()).toStdString(), part);
    fs::permissions(part, fileMode);
    return part.string();
  }

  const entry::testing::BuildTreeFolder folder_{"planted"};
  const fs::path& scratch_ = folder_.Path();
  const fs::path temporary_ = fs::temp_directory_path() / ("zanbar_" + std::to_string(getpid()));
};

TEST_F(PlantedPart, APartOthersCouldHavePutThereIsRefusedAndNotLoaded) {
  const auto open = fs::perms(0777), plain = fs::perms(0755), file = fs::perms(0644);
  const struct {
    const char* name;
    std::string part;
    std::string error;
  } cases[] = {
      // A folder of the system's temporary folder that anyone may write.
      {"under the temporary folder", Plant(temporary_ / "lib/zanbar", open, file),
       "يمكن لغير مالك " + (fs::canonical(temporary_) / "lib/zanbar").string() + " الكتابة فيه"},
      {"in a folder open to all", Plant(scratch_ / "open", open, file),
       "يمكن لغير مالك " + (scratch_ / "open").string() + " الكتابة فيه"},
      {"a file open to all", Plant(scratch_ / "plain", plain, fs::perms(0666)),
       "يمكن لغير مالك " + (scratch_ / "plain" / PrintingModuleName).string() + " الكتابة فيه"},
      {"missing", (scratch_ / "none" / PrintingModuleName).string(),
       "الملف غير موجود: " + (scratch_ / "none" / PrintingModuleName).string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    EXPECT_EQ(LoadPrinting(QFile::decodeName(c.part.c_str()), error), nullptr);
    EXPECT_EQ(error.toStdString(), c.error);
    EXPECT_FALSE(Loaded(c.part));
  }
  // The same file, made safe, loads.
  const std::string safe = Plant(scratch_ / "safe", plain, file);
  QString error;
  EXPECT_NE(LoadPrinting(QFile::decodeName(safe.c_str()), error), nullptr) << error.toStdString();
  EXPECT_TRUE(Loaded(safe));
}

// A program whose own folder holds no part looks in the parts folder it was built with, never
// in ../lib/zanbar beside its folder, where the part used to be looked for.
TEST_F(PlantedPart, ThePartIsNotLookedForAboveTheProgramsFolder) {
  const fs::path program = scratch_ / "build/bin";
  fs::create_directories(program);
  Plant(scratch_ / "build/lib/zanbar", fs::perms(0755), fs::perms(0644));
  const QString parts = QStringLiteral("/usr/lib/zanbar");
  const QString found =
      entry::ui::ProgramModuleFrom(QFile::decodeName(program.c_str()), parts, PrintingModuleName);
  EXPECT_EQ(found, QDir(parts).filePath(PrintingModuleName));
  Plant(program, fs::perms(0755), fs::perms(0644));
  EXPECT_EQ(
      entry::ui::ProgramModuleFrom(QFile::decodeName(program.c_str()), parts, PrintingModuleName)
          .toStdString(),
      (program / PrintingModuleName).string());
}

}  // namespace
}  // namespace zanbar::worksheet::ui
