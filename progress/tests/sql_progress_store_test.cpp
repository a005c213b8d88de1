// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite progress store: what is recorded comes back from a new store on the same file,
// names and lines reach SQL only as values, the schema is migrated, and a database that is
// locked, read-only, full or corrupt refuses with its own Arabic message.
#include "progress/sql/sql_progress_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "practice/core/practice_session.h"
#include "sections/section_table.h"

namespace zanbar::progress::sql {
namespace {

class SqlStore : public ::testing::Test {
 protected:
  QString File() const { return folder.filePath(QStringLiteral("progress.sqlite")); }

  // A statement run on a connection of the test's own, beside the store's.
  static QVariant Query(const QString& connection, const QString& statement) {
    QSqlQuery query(QSqlDatabase::database(connection));
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
    return query.next() ? query.value(0) : QVariant();
  }

  QTemporaryDir folder;
};

ProgressEvent Line(std::string pupil, std::string text, std::string mark, std::string slip = {},
                   std::string skills = {}) {
  return {.pupil = std::move(pupil),
          .section = "linear",
          .exercise = "2 3 7",
          .kind = EventKind::Line,
          .lineNumber = 1,
          .text = std::move(text),
          .mark = std::move(mark),
          .slip = std::move(slip),
          .skills = std::move(skills)};
}

TEST_F(SqlStore, WhatIsRecordedComesBackFromANewStoreOnTheSameFile) {
  {
    SqlProgressStore store(File());
    store.AddPupil("ليلى");
    const MasteryChange change[] = {{"linear", "move-term", 0.5}};
    store.Record(Line("ليلى", "2س=7+3", "✗", "sign-not-changed", "move-term"), change);
    auto second = Line("ليلى", "2س=4", "✓", {}, "move-term");
    second.lineNumber = 2;
    const MasteryChange again[] = {{"linear", "move-term", 0.7}, {"linear", "divide", 0.2}};
    store.Record(second, again);
  }
  SqlProgressStore store(File());
  EXPECT_EQ(store.Pupils(), std::vector<std::string>{"ليلى"});
  const auto record = store.Load("ليلى");
  EXPECT_DOUBLE_EQ(record.mastery.at({"linear", "move-term"}), 0.7);
  EXPECT_DOUBLE_EQ(record.mastery.at({"linear", "divide"}), 0.2);
  EXPECT_EQ(record.done, std::set<std::string>{"linear 2 3 7"});
  EXPECT_EQ(record.recentSlips.at("linear"), std::vector<std::string>{"move-term"});
  const auto workings = store.Workings("ليلى");
  ASSERT_EQ(workings.size(), 1u);
  ASSERT_EQ(workings[0].events.size(), 2u);
  EXPECT_EQ(workings[0].events[0].text, "2س=7+3");
  EXPECT_EQ(workings[0].events[0].slip, "sign-not-changed");
  EXPECT_EQ(workings[0].events[1].mark, "✓");
  EXPECT_EQ(workings[0].events[1].lineNumber, 2);
  EXPECT_GT(workings[0].events[1].time, 0);
  EXPECT_TRUE(store.Load("someone else").mastery.empty());
}

TEST_F(SqlStore, NamesAndLinesAreValuesNotStatements) {
  const std::string names[] = {"Robert'); DROP TABLE pupils;--", "a\"b", "?", "%s", "ن'؛--"};
  {
    SqlProgressStore store(File());
    for (const auto& name : names) store.Record(Line(name, "'); DELETE FROM events;--", "؟"), {});
  }
  SqlProgressStore store(File());
  EXPECT_EQ(store.Pupils(), std::vector<std::string>(std::begin(names), std::end(names)));
  for (const auto& name : names) {
    const auto workings = store.Workings(name);
    ASSERT_EQ(workings.size(), 1u) << name;
    EXPECT_EQ(workings[0].events.at(0).text, "'); DELETE FROM events;--");
  }
}

TEST_F(SqlStore, IsInWriteAheadLogModeAtTheSchemaVersion) {
  SqlProgressStore store(File());
  EXPECT_EQ(Query(store.ConnectionName(), "PRAGMA journal_mode").toString(), "wal");
  EXPECT_EQ(Query(store.ConnectionName(), "SELECT version FROM schema_version").toInt(),
            SchemaVersion());
}

// A database the first version of the schema left, made as that version made it.
TEST_F(SqlStore, MigratesAnOlderSchemaKeepingItsProgress) {
  {
    auto old = QSqlDatabase::addDatabase("QSQLITE", "old");
    old.setDatabaseName(File());
    ASSERT_TRUE(old.open());
    for (const char* statement : {
             "CREATE TABLE schema_version (version INTEGER NOT NULL)",
             "INSERT INTO schema_version VALUES (1)",
             "CREATE TABLE pupils (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, added "
             "INTEGER NOT NULL)",
             "CREATE TABLE exercises (id INTEGER PRIMARY KEY, pupil INTEGER NOT NULL, section TEXT "
             "NOT NULL, boxes TEXT NOT NULL, level INTEGER NOT NULL, started INTEGER NOT NULL, "
             "UNIQUE (pupil, section, boxes))",
             "CREATE TABLE events (id INTEGER PRIMARY KEY, exercise INTEGER NOT NULL, kind TEXT "
             "NOT NULL, line INTEGER NOT NULL, text TEXT NOT NULL, mark TEXT NOT NULL, slip TEXT "
             "NOT NULL, skills TEXT NOT NULL, time INTEGER NOT NULL)",
             "CREATE INDEX events_of_exercise ON events (exercise, id)",
             "CREATE TABLE mastery (pupil INTEGER NOT NULL, section TEXT NOT NULL, skill TEXT NOT "
             "NULL, known REAL NOT NULL, PRIMARY KEY (pupil, section, skill))",
             "INSERT INTO pupils VALUES (1, 'هدى', 0)",
             "INSERT INTO mastery VALUES (1, 'quadratic', 'discriminant', 0.6)",
         })
      ASSERT_TRUE(QSqlQuery(old).exec(statement)) << statement;
    old.close();
  }
  QSqlDatabase::removeDatabase("old");
  SqlProgressStore store(File());
  EXPECT_EQ(Query(store.ConnectionName(), "SELECT version FROM schema_version").toInt(),
            SchemaVersion());
  EXPECT_EQ(Query(store.ConnectionName(),
                  "SELECT count(*) FROM sqlite_master WHERE name = 'slips_of_exercise'")
                .toInt(),
            1);
  EXPECT_DOUBLE_EQ(store.Load("هدى").mastery.at({"quadratic", "discriminant"}), 0.6);
}

TEST_F(SqlStore, RefusesEachKindOfBrokenDatabaseWithItsMessage) {
  struct Case {
    const char* name;
    void (*breakIt)(const QString& file);
    const char* message;
  };
  const Case cases[] = {
      {"garbage",
       [](const QString& file) {
         QFile garbage(file);
         ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
         garbage.write(QByteArray(8192, 'z'));
       },
       "ملف قاعدة بيانات التقدم تالف"},
      {"a page overwritten",
       [](const QString& file) {
         { SqlProgressStore store(file); }
         QFile page(file);
         ASSERT_TRUE(page.open(QIODevice::ReadWrite));
         page.seek(100);
         page.write(QByteArray(3000, '\x7f'));
       },
       "ملف قاعدة بيانات التقدم تالف"},
      {"a newer program's",
       [](const QString& file) {
         { SqlProgressStore store(file); }
         auto newer = QSqlDatabase::addDatabase("QSQLITE", "newer");
         newer.setDatabaseName(file);
         ASSERT_TRUE(newer.open());
         ASSERT_TRUE(QSqlQuery(newer).exec("UPDATE schema_version SET version = 99"));
         newer.close();
         newer = {};
         QSqlDatabase::removeDatabase("newer");
       },
       "قاعدة بيانات التقدم من إصدار أحدث من هذا البرنامج"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    QTemporaryDir own;
    const QString file = own.filePath("progress.sqlite");
    one.breakIt(file);
    try {
      SqlProgressStore store(file);
      ADD_FAILURE() << "opened";
    } catch (const StoreFailure& failure) {
      EXPECT_EQ(std::string(failure.what()),
                std::string(one.message) + "، فيستمر التمرين دون حفظ التقدم");
    }
  }
}

// Another program holds the write lock; the store, told not to wait, refuses the event and
// keeps nothing of it, and records again once the lock is gone.
TEST_F(SqlStore, ALockedDatabaseRefusesAnEventAndKeepsNoneOfIt) {
  SqlProgressStore store(File(), 0);
  {
    auto other = QSqlDatabase::addDatabase("QSQLITE", "other");
    other.setDatabaseName(File());
    ASSERT_TRUE(other.open());
    ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    try {
      store.Record(Line("سعيد", "2س=4", "✓", {}, "move-term"), {});
      ADD_FAILURE() << "recorded";
    } catch (const StoreFailure& failure) {
      EXPECT_EQ(std::string(failure.what()),
                "قاعدة بيانات التقدم مشغولة ببرنامج آخر، فيستمر التمرين دون حفظ التقدم");
    }
    ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));
    other.close();
  }
  QSqlDatabase::removeDatabase("other");
  EXPECT_TRUE(store.Workings("سعيد").empty());
  store.Record(Line("سعيد", "2س=4", "✓", {}, "move-term"), {});
  EXPECT_EQ(store.Workings("سعيد").size(), 1u);
}

// The store's own connection made full or read-only, as a full disk or a read-only file
// makes it: the event is refused whole, with the message that says which.
TEST_F(SqlStore, AFullOrReadOnlyDatabaseRefusesAnEventWhole) {
  struct Case {
    const char* name;
    const char* pragma;
    const char* message;
  };
  const Case cases[] = {
      {"full", "PRAGMA max_page_count = 1", "لا مكان على القرص لحفظ التقدم"},
      {"read-only", "PRAGMA query_only = ON", "قاعدة بيانات التقدم للقراءة فقط"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    QTemporaryDir own;
    SqlProgressStore store(own.filePath("progress.sqlite"));
    Query(store.ConnectionName(), one.pragma);
    const MasteryChange change[] = {{"linear", "divide", 0.4}};
    try {
      // A long line, so that the full database has no page for it.
      store.Record(Line("منى", std::string(20000, '1'), "؟"), change);
      ADD_FAILURE() << "recorded";
    } catch (const StoreFailure& failure) {
      EXPECT_EQ(std::string(failure.what()),
                std::string(one.message) + "، فيستمر التمرين دون حفظ التقدم");
    }
    EXPECT_TRUE(store.Load("منى").mastery.empty());
    EXPECT_TRUE(store.Workings("منى").empty());
  }
}

// The scripted pupil, through this store: right, then the same slip in three exercises, then
// two hints. After a restart (a new store on the same file) the bars stand where knowledge
// tracing put them (worked out by hand from the defaults), the next exercise is the same and
// is aimed at the slipped skill.
TEST_F(SqlStore, APupilFindsTheSameMasteryAfterARestart) {
  const auto& linear = *sections::FindSection("linear");
  std::optional<practice::Exercise> nextBefore;
  {
    SqlProgressStore store(File());
    practice::PracticeSession session(&store, "يوسف");
    session.Begin({&linear, 1, {"2", "3", "7"}, "move-term"});
    for (const auto* line : {"2س=7-3", "2س=4", "س=2"}) session.Line(line);
    const std::vector<std::string> exercises[] = {
        {"3", "5", "11"}, {"4", "1", "9"}, {"5", "2", "12"}};
    const char* slips[] = {"3س=11+5", "4س=9+1", "5س=12+2"};
    for (int index = 0; index < 3; ++index) {
      session.Begin({&linear, 1, exercises[index], "move-term"});
      session.Line(slips[index]);
    }
    session.Hint(1);
    session.Hint(2);
    nextBefore = session.Next(&linear);
    EXPECT_TRUE(session.NotSaving().empty()) << session.NotSaving();
  }
  SqlProgressStore store(File());
  practice::PracticeSession session(&store, "يوسف");
  const auto bars = session.Bars(linear);
  ASSERT_EQ(bars.size(), 4u);
  // 0.1 → 0.467 → 0.838 (two right steps); three slips → 0.514, 0.293, 0.239; two hints
  // (evidence only) → 0.0379, 0.0049.
  EXPECT_NEAR(bars[0].mastery, 0.004896, 1e-6);
  EXPECT_NEAR(bars[1].mastery, 0.466667, 1e-6);  // one right answer: divided by 2
  EXPECT_NEAR(bars[2].mastery, 0.1, 1e-12);
  EXPECT_NEAR(bars[3].mastery, 0.1, 1e-12);
  EXPECT_EQ(session.Record().recentSlips.at("linear"), std::vector<std::string>(3, "move-term"));
  const auto nextAfter = session.Next(&linear);
  ASSERT_TRUE(nextBefore && nextAfter);
  EXPECT_EQ(nextAfter->boxes, nextBefore->boxes);
  EXPECT_EQ(nextAfter->aim, "move-term");
  EXPECT_EQ(nextAfter->level, 1);
}

}  // namespace
}  // namespace zanbar::progress::sql
