// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sql/sql_progress_store.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

namespace zanbar::progress::sql {
namespace {

// Each step brings the schema from the version before it to its own, in one transaction with
// the version's update, so a database is always at one version or the one before.
const std::vector<std::vector<const char*>>& Migrations() {
  // The step at index n brings version n to n + 1, so index 0 builds version 1 from an empty
  // database. Migrate skips the steps a database already has, so an edit to an old step never
  // reaches it: a schema change is a new step at the end.
  static const std::vector<std::vector<const char*>> steps = {
      // 1: the pupils, the exercises they worked, every event of each, and each skill's mastery.
      {"CREATE TABLE pupils (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
       " added INTEGER NOT NULL)",
       "CREATE TABLE exercises (id INTEGER PRIMARY KEY,"
       " pupil INTEGER NOT NULL REFERENCES pupils (id), section TEXT NOT NULL,"
       " boxes TEXT NOT NULL, level INTEGER NOT NULL, started INTEGER NOT NULL,"
       " UNIQUE (pupil, section, boxes))",
       "CREATE TABLE events (id INTEGER PRIMARY KEY,"
       " exercise INTEGER NOT NULL REFERENCES exercises (id), kind TEXT NOT NULL,"
       " line INTEGER NOT NULL, text TEXT NOT NULL, mark TEXT NOT NULL, slip TEXT NOT NULL,"
       " skills TEXT NOT NULL, time INTEGER NOT NULL)",
       "CREATE INDEX events_of_exercise ON events (exercise, id)",
       "CREATE TABLE mastery (pupil INTEGER NOT NULL REFERENCES pupils (id),"
       " section TEXT NOT NULL, skill TEXT NOT NULL, known REAL NOT NULL,"
       " PRIMARY KEY (pupil, section, skill))"},
      // 2: the latest slips of a section, which the next exercise reads, found by an index.
      {"CREATE INDEX slips_of_exercise ON events (exercise, id)"
       " WHERE slip <> '' AND kind IN ('line', 'click')"},
  };
  return steps;
}

// Kind indexes this by the enum's number, so the order must follow EventKind's. The words are also
// stored in events.kind, and 'line' and 'click' are written out in the partial index and in Load's
// query, so a changed word would no longer match the rows already stored.
constexpr const char* kKindNames[] = {"line", "hint", "solution", "click"};

QString Kind(EventKind kind) { return kKindNames[static_cast<int>(kind)]; }

// The reverse of Kind for rows read back. A word not in the table becomes Line instead of an
// error.
EventKind KindNamed(const QString& name) {
  for (int kind = 0; kind < 4; ++kind)
    if (name == kKindNames[kind]) return static_cast<EventKind>(kind);
  return EventKind::Line;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QVariant& value) { return value.toString().toStdString(); }

// Qt keeps connections in one table for the whole process, by name, and adding a name again
// replaces the connection that had it. The counter gives each store its own, and being atomic it
// does so for stores made on different threads too.
QString NewConnectionName() {
  static std::atomic<int> count = 0;
  return QStringLiteral("zanbar-progress-%1").arg(++count);
}

// SQLite's primary result codes the pupil is told apart.
constexpr int kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kFull = 13, kCannotOpen = 14,
              kNotADatabase = 26;

// It begins with its own comma, so the reasons it is joined to end without punctuation.
constexpr const char* kGoesOn = "، فيستمر التمرين دون حفظ التقدم";

}  // namespace

int SchemaVersion() { return static_cast<int>(Migrations().size()); }

std::string FailureMessage(int sqliteCode) {
  std::string why;
  // SQLite's extended codes keep the primary code in the low byte: 517, a busy snapshot, is 2 ×
  // 256 + 5, and the mask leaves 5, kBusy. Anything not listed, the 0 that Fail passes for an
  // unreadable code included, gets the general message.
  switch (sqliteCode & 0xff) {
    case kBusy:
    case kLocked:
      why = "قاعدة بيانات التقدم مشغولة ببرنامج آخر";
      break;
    case kReadOnly:
      why = "قاعدة بيانات التقدم للقراءة فقط";
      break;
    case kFull:
      why = "لا مكان على القرص لحفظ التقدم";
      break;
    case kCorrupt:
    case kNotADatabase:
      why = "ملف قاعدة بيانات التقدم تالف";
      break;
    case kCannotOpen:
      why = "تعذر فتح ملف قاعدة بيانات التقدم";
      break;
    default:
      why = "تعذر حفظ التقدم في قاعدة البيانات";
  }
  return why + kGoesOn;
}

SqlProgressStore::SqlProgressStore(const QString& file, int busyMilliseconds)
    : connection_(NewConnectionName()) {
  auto database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  if (!database.isValid()) {
    QSqlDatabase::removeDatabase(connection_);
    throw StoreFailure(std::string("برنامج قاعدة البيانات غير مثبت") + kGoesOn);
  }
  database.setDatabaseName(file);
  // Options are read when the connection opens, so the timeout has to be set before open().
  database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMilliseconds));
  try {
    if (!database.open()) Fail(database.lastError());
    // A garbage file opens; reading it is what tells.
    auto check = Run(QStringLiteral("PRAGMA quick_check"));
    // A sound file gives the single row "ok"; a damaged one gives descriptions of its faults
    // instead. A file that is no database at all makes Run throw before this line.
    const bool sound = check.next() && check.value(0).toString() == QStringLiteral("ok");
    // SQLite refuses the change to WAL while another statement on the connection is still reading.
    check.finish();
    if (!sound) throw StoreFailure(FailureMessage(kCorrupt));
    // WAL: a killed program loses no committed event and never leaves the file half-written;
    // NORMAL syncs at checkpoints, which a kill cannot undo.
    Run(QStringLiteral("PRAGMA journal_mode = WAL"));
    Run(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // SQLite sets this for each connection and ignores it inside a transaction, so it runs at
    // every opening and before Migrate begins its own.
    Run(QStringLiteral("PRAGMA foreign_keys = ON"));
    Migrate();
  } catch (...) {
    // The destructor does not run when the constructor throws, so the connection is taken down
    // here. This handle is let go first because removeDatabase expects no handle or query on the
    // connection to be left; the queries of the try block are already destroyed.
    database = {};
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
    throw;
  }
}

SqlProgressStore::~SqlProgressStore() {
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

// Qt gives the engine's code as text. When it is not a number, 0 leads to the general message.
void SqlProgressStore::Fail(const QSqlError& error) {
  bool isNumber = false;
  const int code = error.nativeErrorCode().toInt(&isNumber);
  throw StoreFailure(FailureMessage(isNumber ? code : 0));
}

// Values fill the question marks in list order. Any failure is thrown, which is also what makes
// InTransaction roll back, so callers look only at rows. The returned query stands before its
// first row: next() must come before value().
QSqlQuery SqlProgressStore::Run(const QString& statement, std::initializer_list<QVariant> values) {
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.prepare(statement)) Fail(query.lastError());
  for (const auto& value : values) query.addBindValue(value);
  if (!query.exec()) Fail(query.lastError());
  return query;
}

void SqlProgressStore::InTransaction(const std::function<void()>& work) {
  // The write lock is taken at the start, so a busy database is waited for there.
  Run(QStringLiteral("BEGIN IMMEDIATE"));
  // BEGIN stays outside the try, since a transaction that never began has nothing to roll back.
  // COMMIT is inside, so a failed commit is rolled back too. SQLite does not nest transactions, so
  // the work must not call InTransaction again.
  try {
    work();
    Run(QStringLiteral("COMMIT"));
  } catch (...) {
    // Not through Run, which would throw if SQLite had already rolled back by itself, as it may on
    // a full disk, and so hide the first error.
    QSqlDatabase::database(connection_, false).exec(QStringLiteral("ROLLBACK"));
    throw;
  }
}

// The version is read under the write lock, so of two programs opening the file together the
// second waits, then finds the steps done. A new file gets version 0, then steps 1 and 2; a file
// at version 1 gets step 2 only. All pending steps share the transaction, so a failure leaves the
// version the file had.
void SqlProgressStore::Migrate() {
  InTransaction([this] {
    Run(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"));
    auto read = Run(QStringLiteral("SELECT version FROM schema_version"));
    int version = 0;
    if (read.next())
      version = read.value(0).toInt();
    else
      Run(QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"));
    read.finish();
    if (version > SchemaVersion())
      throw StoreFailure(std::string("قاعدة بيانات التقدم من إصدار أحدث من هذا البرنامج") +
                         kGoesOn);
    for (; version < SchemaVersion(); ++version) {
      for (const char* statement : Migrations()[static_cast<size_t>(version)])
        Run(QString::fromUtf8(statement));
      // No WHERE is needed, as the table holds one row.
      Run(QStringLiteral("UPDATE schema_version SET version = ?"), {version + 1});
    }
  });
}

// The insert does nothing for a known name, which keeps its id and its time of adding. The id is
// then selected, because an insert that did nothing has no new id to give. The row exists either
// way, so next() is not checked.
qlonglong SqlProgressStore::PupilId(const std::string& name) {
  Run(QStringLiteral(
          "INSERT INTO pupils (name, added) VALUES (?, ?) ON CONFLICT (name) DO NOTHING"),
      {Text(name), QDateTime::currentSecsSinceEpoch()});
  auto found = Run(QStringLiteral("SELECT id FROM pupils WHERE name = ?"), {Text(name)});
  found.next();
  return found.value(0).toLongLong();
}

std::vector<std::string> SqlProgressStore::Pupils() {
  std::vector<std::string> names;
  auto query = Run(QStringLiteral("SELECT name FROM pupils ORDER BY id"));
  while (query.next()) names.push_back(Text(query.value(0)));
  return names;
}

void SqlProgressStore::AddPupil(const std::string& name) {
  InTransaction([&] { PupilId(name); });
}

// A name not in pupils matches no row and gives an empty record; loading does not add the pupil.
PupilRecord SqlProgressStore::Load(const std::string& pupil) {
  PupilRecord record;
  const QString name = Text(pupil);
  auto mastery = Run(QStringLiteral("SELECT m.section, m.skill, m.known FROM mastery m"
                                    " JOIN pupils p ON p.id = m.pupil WHERE p.name = ?"),
                     {name});
  while (mastery.next())
    record.mastery[{Text(mastery.value(0)), Text(mastery.value(1))}] = mastery.value(2).toDouble();
  // Record makes the exercise's row with its first event of any kind, so an exercise where only a
  // hint was asked counts as done too.
  auto done = Run(QStringLiteral("SELECT x.section, x.boxes FROM exercises x"
                                 " JOIN pupils p ON p.id = x.pupil WHERE p.name = ?"),
                  {name});
  std::vector<std::string> sections;
  while (done.next()) {
    const std::string section = Text(done.value(0));
    record.done.insert(ExerciseKey(section, Text(done.value(1))));
    if (std::find(sections.begin(), sections.end(), section) == sections.end())
      sections.push_back(section);
  }
  for (const auto& section : sections) {
    // The conditions on slip and kind repeat those of the index slips_of_exercise: SQLite uses a
    // partial index only when the query implies its condition.
    auto slips = Run(QStringLiteral("SELECT e.skills FROM events e"
                                    " JOIN exercises x ON x.id = e.exercise"
                                    " JOIN pupils p ON p.id = x.pupil"
                                    " WHERE p.name = ? AND x.section = ? AND e.slip <> ''"
                                    " AND e.kind IN ('line', 'click') AND e.skills <> ''"
                                    " ORDER BY e.id DESC LIMIT ?"),
                     {name, Text(section), static_cast<int>(kRecentSlips)});
    // The newest kRecentSlips come newest first, and each goes in at the front, so the list ends
    // oldest first: ids 9, 7, 4 become 4, 7, 9. A section without slips still gets an empty list.
    auto& latest = record.recentSlips[section];
    while (slips.next()) latest.insert(latest.begin(), Text(slips.value(0)));
  }
  return record;
}

// The event, its pupil and exercise when new, and the mastery are kept together or not at all. One
// reading of the clock serves every row, so a new exercise starts at exactly its first event's
// time.
void SqlProgressStore::Record(const ProgressEvent& event, std::span<const MasteryChange> mastery) {
  const auto now = QDateTime::currentSecsSinceEpoch();
  InTransaction([&] {
    const qlonglong pupil = PupilId(event.pupil);
    // Later events of the same exercise leave its row alone, so level and started stay those of
    // the first event.
    Run(QStringLiteral("INSERT INTO exercises (pupil, section, boxes, level, started)"
                       " VALUES (?, ?, ?, ?, ?) ON CONFLICT (pupil, section, boxes) DO NOTHING"),
        {pupil, Text(event.section), Text(event.exercise), event.level, now});
    auto exercise = Run(
        QStringLiteral("SELECT id FROM exercises WHERE pupil = ? AND section = ? AND boxes = ?"),
        {pupil, Text(event.section), Text(event.exercise)});
    exercise.next();
    Run(QStringLiteral("INSERT INTO events (exercise, kind, line, text, mark, slip, skills, time)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {exercise.value(0), Kind(event.kind), event.lineNumber, Text(event.text), Text(event.mark),
         Text(event.slip), Text(event.skills), now});
    // Each change carries the new mastery itself, not a difference, and replaces the old value.
    // With no changes the event is stored alone.
    for (const auto& change : mastery)
      Run(QStringLiteral(
              "INSERT INTO mastery (pupil, section, skill, known) VALUES (?, ?, ?, ?)"
              " ON CONFLICT (pupil, section, skill) DO UPDATE SET known = excluded.known"),
          {pupil, Text(change.section), Text(change.skill), change.mastery});
  });
}

// The join leaves out an exercise without events, and an unknown pupil gives an empty list.
std::vector<StoredExercise> SqlProgressStore::Workings(const std::string& pupil) {
  std::vector<StoredExercise> workings;
  auto query = Run(QStringLiteral("SELECT x.id, x.section, x.boxes, x.level, e.kind, e.line,"
                                  " e.text, e.mark, e.slip, e.skills, e.time FROM exercises x"
                                  " JOIN pupils p ON p.id = x.pupil"
                                  " JOIN events e ON e.exercise = x.id WHERE p.name = ?"
                                  " ORDER BY x.id, e.id"),
                   {Text(pupil)});
  // Rows come sorted by exercise, so a new id starts the next one: ids 3, 3, 5 give two exercises,
  // with two events and one. SQLite numbers these rows from 1, so -1 matches none and the first
  // row always starts an exercise.
  qlonglong current = -1;
  while (query.next()) {
    if (query.value(0).toLongLong() != current) {
      current = query.value(0).toLongLong();
      workings.push_back({Text(query.value(1)), Text(query.value(2)), query.value(3).toInt(), {}});
    }
    // Taken again for each row, since push_back may move the exercises and leave an older
    // reference dangling.
    auto& exercise = workings.back();
    exercise.events.push_back({.pupil = pupil,
                               .section = exercise.section,
                               .exercise = exercise.exercise,
                               .level = exercise.level,
                               .kind = KindNamed(query.value(4).toString()),
                               .lineNumber = query.value(5).toInt(),
                               .text = Text(query.value(6)),
                               .mark = Text(query.value(7)),
                               .slip = Text(query.value(8)),
                               .skills = Text(query.value(9)),
                               .time = query.value(10).toLongLong()});
  }
  return workings;
}

}  // namespace zanbar::progress::sql
