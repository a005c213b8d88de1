// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progress/core/class_view.h"
#include "progress/core/progress_store.h"

class QSqlError;
class QSqlQuery;

// The progress store in a database through Qt SQL: SQLite in the user's data folder (WAL, one
// transaction per event, a schema version with its migrations), or a school's PostgreSQL
// server named by a libpq service (pg_service.conf holds where it is and who connects, so no
// password is in the program's settings). Every name and line reaches SQL as a bound value,
// never inside a statement's text.
// What is each engine's own: the driver and its options, SQLite's quick check and pragmas at
// opening, BEGIN IMMEDIATE against BEGIN, the ids' and numbers' column types (the migrations
// are written in SQLite's and PostgreSQL's are made from them), how the schema version's table
// is looked for, and the error codes the messages read. The rest of the SQL (ON CONFLICT,
// partial indexes, LIMIT with a bound value) both read as it is.
namespace zanbar::progress::sql {

enum class Engine { Sqlite, Postgres };

class SqlProgressStore : public ProgressStore {
 public:
  // On the PostgreSQL server the libpq service names, its schema brought up to date when the
  // role may; the options are more libpq keywords ("dbname=x"), which win over the service's.
  static std::unique_ptr<SqlProgressStore> OnServer(const QString& service,
                                                    const QString& options = {});

  // Opens the SQLite database in that file, creating it or bringing its schema up to date;
  // throws StoreFailure with the Arabic message for a database that is locked, read-only,
  // full, corrupt or of a newer program. A lock held by another program is waited for this
  // long before giving up.
  explicit SqlProgressStore(const QString& file, int busyMilliseconds = 2000);
  ~SqlProgressStore() override;
  SqlProgressStore(const SqlProgressStore&) = delete;
  SqlProgressStore& operator=(const SqlProgressStore&) = delete;

  std::vector<std::string> Pupils() override;
  void AddPupil(const std::string& name) override;
  PupilRecord Load(const std::string& pupil) override;
  void Record(const ProgressEvent& event, std::span<const MasteryChange> mastery) override;
  std::vector<StoredExercise> Workings(const std::string& pupil) override;

  // The teacher's: the pupil joins the class, which is made when missing.
  void PutInClass(const std::string& pupil, const std::string& className);
  std::vector<std::string> Classes();
  // A new class, and a class's new name; a name another class has is refused, in Arabic.
  void AddClass(const std::string& name);
  void RenameClass(const std::string& name, const std::string& newName);
  // Every pupil of the class (of every class when empty), each skill's mastery and the slips.
  ClassView ReadClassView(const std::string& className = {});

  // The Qt SQL connection's name, for QSqlDatabase::database.
  const QString& ConnectionName() const { return connection_; }
  Engine engine() const { return engine_; }

 private:
  struct ServerTag {};
  SqlProgressStore(ServerTag, const QString& options);
  void Open();
  void Migrate();
  // The work in one transaction: all of it kept, or none.
  void InTransaction(const std::function<void()>& work);
  // The pupil's id, added when missing; inside the caller's transaction.
  qlonglong PupilId(const std::string& name);
  QSqlQuery Run(const QString& statement, std::initializer_list<QVariant> values = {});
  [[noreturn]] void Fail(const QSqlError& error);

  QString connection_;
  Engine engine_ = Engine::Sqlite;
  bool reconnect_ = false;  // a server's connection failed: opened anew before the next call
};

// The end of the store's messages for the pupil: the practice goes on without saving.
inline constexpr const char* kPracticeGoesOn = "، فيستمر التمرين دون حفظ التقدم";

// The schema version this program writes.
int SchemaVersion();

// The message for an error of the database engine, by SQLite's result code.
std::string FailureMessage(int sqliteCode);
// The same for PostgreSQL's SQLSTATE code.
std::string ServerFailureMessage(const QString& sqlState);

}  // namespace zanbar::progress::sql
