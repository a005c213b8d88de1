// SPDX-License-Identifier: GPL-3.0-or-later
// The kept-lines file two programs on one machine share while the school's server answers only
// now and then: both keep, send and rewrite it at once, and every line of each reaches the
// server once.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <vector>

#include "progress/sql/sql_progress_store.h"

namespace zanbar::progress::sql {
namespace {

TEST(KeptLines, TwoProgramsSharingTheFileLoseAndDoubleNoLine) {
  constexpr int kPrograms = 2, kLines = 300;
  QTemporaryDir folder;
  const QString server = folder.filePath(QStringLiteral("server.sqlite"));
  const QString kept = folder.filePath(QStringLiteral("kept-for-server.jsonl"));
  // Made before either program, so neither waits on the other's schema.
  SqlProgressStore{server};
  std::vector<std::unique_ptr<QProcess>> programs;
  for (int program = 0; program < kPrograms; ++program) {
    programs.push_back(std::make_unique<QProcess>());
    programs.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programs.back()->start(
        QStringLiteral(PROGRESS_LOAD_CLIENT),
        {server, QStringLiteral("تلميذ %1").arg(program), QString::number(kLines), kept});
  }
  for (auto& program : programs) {
    ASSERT_TRUE(program->waitForFinished(600000));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
  }
  EXPECT_FALSE(QFile::exists(kept));
  SqlProgressStore store(server);
  for (int program = 0; program < kPrograms; ++program) {
    const std::string pupil = "تلميذ " + std::to_string(program);
    SCOPED_TRACE(pupil);
    std::multiset<std::string> texts;
    for (const auto& exercise : store.Workings(pupil))
      for (const auto& event : exercise.events) texts.insert(event.text);
    EXPECT_EQ(texts.size(), static_cast<size_t>(kLines));
    for (int line = 1; line <= kLines; ++line)
      EXPECT_EQ(texts.count(pupil + " " + std::to_string(line)), 1u) << line;
  }
}

}  // namespace
}  // namespace zanbar::progress::sql
