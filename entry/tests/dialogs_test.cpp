// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/dialogs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zanbar::entry::ui {
namespace {

// A save dialog opens where the pupil keeps files, then where the last file went while that
// folder is there, and never in the program's own folder.
TEST(FolderForSaving, DocumentsThenTheLastFolderSavedTo) {
  QSettings(QSettings::UserScope, "zanbar", "zanbar").remove("files");
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString first = FolderForSaving();
  EXPECT_TRUE(first == documents || first == QDir::homePath()) << first.toStdString();
  EXPECT_NE(first, QCoreApplication::applicationDirPath());
  {
    QTemporaryDir saved;
    RememberFolderForSaving(saved.filePath("solution.txt"));
    EXPECT_EQ(FolderForSaving(), QDir(saved.path()).absolutePath());
  }
  // The folder is gone: back to the documents.
  EXPECT_EQ(FolderForSaving(), first);
  QSettings(QSettings::UserScope, "zanbar", "zanbar").remove("files");
}

}  // namespace
}  // namespace zanbar::entry::ui
