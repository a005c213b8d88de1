// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/report_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "output/tests/cache_home.h"

namespace zanbar::output::ui {
namespace {

using testing::CacheHome;

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

TEST(ReportFolder, IsZanbarInTheUsersCacheMadeForTheUserAlone) {
  const CacheHome cache;
  EXPECT_EQ(ReportFolder(), cache.Path("zanbar"));
  EXPECT_FALSE(QFileInfo::exists(cache.Path("zanbar")));  // named, not yet made

  EXPECT_EQ(MakeReportFolder(), cache.Path("zanbar"));
  const QFileInfo made(cache.Path("zanbar"));
  EXPECT_TRUE(made.isDir());
  EXPECT_EQ(
      made.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
      kOwnerOnly);
}

TEST(ReportFolder, IsInTheHomeFoldersCacheWithoutXdgCacheHome) {
  const CacheHome cache;
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", QFile::encodeName(cache.Path()));
  qunsetenv("XDG_CACHE_HOME");
  const QString folder = ReportFolder();
  qputenv("HOME", savedHome);
  EXPECT_EQ(folder, cache.Path(".cache/zanbar"));
}

TEST(ReportFolder, CannotBeMadeWhereAFileStands) {
  for (const char* file : {"cache", "cache/zanbar"}) {
    SCOPED_TRACE(file);
    const CacheHome cache("cache");
    QDir().mkpath(QFileInfo(cache.Path(file)).path());
    QFile standing(cache.Path(file));
    ASSERT_TRUE(standing.open(QIODevice::WriteOnly));
    standing.close();
    EXPECT_EQ(MakeReportFolder(), QString());
  }
}

// Files in a report folder, each last written some hours before the run's moment; the file
// times are set, not waited for.
struct FolderFile {
  const char* name;
  int hoursOld;
  bool heldOpen;
  bool removed;
};

TEST(OldReports, AreRemovedFromADayOnUnlessHeldOpen) {
  const FolderFile files[] = {
      {"zanbar-report-aaaaaa.odt", 25, false, true},
      {"zanbar-report-bbbbbb.odt", 24, false, true},       // a day exactly
      {"zanbar-report-cccccc.odt", 23, false, false},      // not yet a day
      {"zanbar-report-dddddd.odt", 0, false, false},       // just written
      {"zanbar-report-eeeeee.odt", 24 * 30, true, false},  // the word processor shows it
      {"zanbar-report-ffffff.odt", -2, false, false},      // written "later": a clock set back
      {"worksheet.odt", 24 * 30, false, false},            // not a report
      {"zanbar-report-gggggg.pdf", 24 * 30, false, false},
      {"ZANBAR-REPORT-HHHHHH.ODT", 25, false, true},  // a name filter reads names in any case
      {"zanbar-report-.odt", 25, false, true},
      {"zanbar-report.odt", 25, false, false},
      {"zanbar-report-iiiiii.odt.bak", 25, false, false},
      {"old-zanbar-report-jjjjjj.odt", 25, false, false},
  };
  const CacheHome cache;
  const QString folder = MakeReportFolder();
  ASSERT_FALSE(folder.isEmpty());
  const QDateTime now = QDateTime::currentDateTimeUtc();
  std::vector<std::unique_ptr<QFile>> open;
  for (const FolderFile& file : files) {
    auto written = std::make_unique<QFile>(folder + '/' + file.name);
    ASSERT_TRUE(written->open(QIODevice::WriteOnly)) << file.name;
    written->write("PK");
    written->flush();
    ASSERT_TRUE(written->setFileTime(now.addSecs(-3600LL * file.hoursOld),
                                     QFileDevice::FileModificationTime))
        << file.name;
    if (file.heldOpen) open.push_back(std::move(written));
  }

  EXPECT_EQ(RemoveOldReports(folder, now), 4);
  for (const FolderFile& file : files) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(QFileInfo::exists(folder + '/' + file.name), !file.removed);
  }
  // Once the word processor lets it go, the next start removes it.
  open.clear();
  EXPECT_EQ(RemoveOldReports(folder, now), 1);
  EXPECT_FALSE(QFileInfo::exists(folder + "/zanbar-report-eeeeee.odt"));
}

TEST(OldReports, AMissingFolderHasNone) {
  const CacheHome cache;
  EXPECT_EQ(RemoveOldReports(cache.Path("zanbar"), QDateTime::currentDateTimeUtc()), 0);
  EXPECT_FALSE(QFileInfo::exists(cache.Path("zanbar")));
}

}  // namespace
}  // namespace zanbar::output::ui
