// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>

#include "progress/core/progress_store.h"

class QSqlError;
class QSqlQuery;

// The progress store in a database through Qt SQL: SQLite in the user's data folder (WAL, one
// transaction per event, a schema version with its migrations). Every name and line reaches
// SQL as a bound value, never inside a statement's text.
// What is SQLite's own here, for a server's engine to give its own way: the driver and its busy
// timeout, the quick check and the pragmas at opening, BEGIN IMMEDIATE, INTEGER PRIMARY KEY
// for the ids, and the result codes FailureMessage reads. The rest of the SQL (ON CONFLICT,
// partial indexes, LIMIT with a bound value) PostgreSQL reads as it is.
namespace zanbar::progress::sql {

class SqlProgressStore : public ProgressStore {
 public:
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

  // The Qt SQL connection's name, for QSqlDatabase::database.
  const QString& ConnectionName() const { return connection_; }

 private:
  void Migrate();
  // The work in one transaction: all of it kept, or none.
  void InTransaction(const std::function<void()>& work);
  // The pupil's id, added when missing; inside the caller's transaction.
  qlonglong PupilId(const std::string& name);
  QSqlQuery Run(const QString& statement, std::initializer_list<QVariant> values = {});
  [[noreturn]] void Fail(const QSqlError& error);

  QString connection_;
};

// The schema version this program writes.
int SchemaVersion();

// The message for an error of the database engine, by SQLite's result code.
std::string FailureMessage(int sqliteCode);

}  // namespace zanbar::progress::sql
