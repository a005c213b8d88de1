// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/program_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace zanbar::entry::ui {
namespace {

// An installed layout (prefix/bin holding the program, prefix/share/zanbar its files) in a
// temporary folder; a build folder is the same program folder with the files beside it.
class ProgramFileLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(prefix_.isValid());
    ASSERT_TRUE(QDir(prefix_.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix_.path()).mkpath("share/zanbar"));
  }
  QString Bin() const { return prefix_.filePath("bin"); }
  QString Shared() const { return prefix_.filePath("share/zanbar"); }
  static void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  }

  QTemporaryDir prefix_;
};

TEST_F(ProgramFileLayout, BesideTheProgramElseSharedFolder) {
  struct Case {
    const char* name;
    bool beside, shared;
    bool expectBeside;
  };
  const Case cases[] = {
      {"galaxy.qss", true, true, true},   // build folder wins over an installed copy
      {"galaxy.qss", true, false, true},  // build folder
      {"index.htm", false, true, false},  // installed
      {"help1.gif", false, false,
       false},  // missing: the installed place, which the caller finds empty
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.name) + (row.beside ? " beside" : "") +
                 (row.shared ? " shared" : ""));
    const QString name = QString::fromUtf8(row.name);
    QFile::remove(QDir(Bin()).filePath(name));
    QFile::remove(QDir(Shared()).filePath(name));
    if (row.beside) Touch(QDir(Bin()).filePath(name));
    if (row.shared) Touch(QDir(Shared()).filePath(name));

    const QString expected = QDir(row.expectBeside ? Bin() : Shared()).filePath(name);
    EXPECT_EQ(ProgramFileFrom(Bin(), row.name).toStdString(), expected.toStdString());
  }
}

}  // namespace
}  // namespace zanbar::entry::ui
