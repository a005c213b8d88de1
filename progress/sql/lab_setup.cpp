// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sql/lab_setup.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "progress/core/progress_store.h"
#include "progress/sql/sql_progress_store.h"

namespace zanbar::progress::sql {
namespace {

// A connection of the administrator's, closed when it goes.
class AdminConnection {
 public:
  // Only connect options are set, so the host, the role and the rest come from the service they
  // name.
  explicit AdminConnection(const QString& options) {
    auto database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    // Qt gives an invalid database when its PostgreSQL driver cannot be loaded.
    if (!database.isValid()) throw StoreFailure("برنامج الاتصال بخادم التقدم غير مثبت");
    database.setConnectOptions(options);
    if (!database.open())
      throw StoreFailure("تعذر الاتصال بالخادم بحساب المسؤول: " +
                         database.lastError().databaseText().toStdString());
  }
  ~AdminConnection() {
    // The connection is looked up by name and no handle is kept as a member, because
    // removeDatabase needs every handle and query on it to be gone. The false stops the lookup
    // from opening it again.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  // A copy would close and remove the same named connection a second time.
  AdminConnection(const AdminConnection&) = delete;
  AdminConnection& operator=(const AdminConnection&) = delete;

  // The first value of the first row, or an invalid one.
  QVariant Run(const QString& statement, std::initializer_list<QVariant> values = {}) {
    QSqlQuery query(QSqlDatabase::database(name_, false));
    // PostgreSQL prepares only queries and changes of rows, so the rest is run as it is.
    bool done = false;
    if (values.size() == 0) {
      done = query.exec(statement);
    } else {
      query.prepare(statement);
      for (const auto& value : values) query.addBindValue(value);
      done = query.exec();
    }
    if (!done)
      throw StoreFailure("رفض الخادم إعداد قاعدة البيانات: " +
                         query.lastError().databaseText().toStdString());
    // A statement without rows, such as a GRANT, ends in the invalid value.
    return query.next() ? query.value(0) : QVariant();
  }

 private:
  QString name_ = QStringLiteral("zanbar-lab-setup");
};

QString ServiceOption(const QString& service) {
  QString quoted = service;
  // Backslashes are doubled before the quotes are escaped; the other way round, the backslash put
  // before a quote would be doubled too. A service named a'b becomes a\'b inside the quotes.
  quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
  quoted.replace(QStringLiteral("'"), QStringLiteral("\\'"));
  return QStringLiteral("service='%1' connect_timeout=10").arg(quoted);
}

std::string Section(const std::string& service, const std::string& host, const std::string& port,
                    const std::string& database, const std::string& role) {
  return "[" + service + "]\nhost=" + host + "\nport=" + port + "\ndbname=" + database +
         "\nuser=" + role + "\n";
}

}  // namespace

// Works over two connections: the first makes the roles and the database, the second goes into
// that database, because schemas and tables can be granted only from inside it.
LabSetup SetUpLab(const QString& adminService, const QString& database) {
  // Names of databases and roles cannot be bound values, so only plain ones are taken.
  static const QRegularExpression plain(QStringLiteral("^[a-z][a-z0-9_]{0,39}$"));
  // A name has at most 40 characters, so the longest role name, with "_teacher", has 48 and stays
  // within PostgreSQL's limit of 63 bytes, beyond which names are cut.
  if (!plain.match(database).hasMatch())
    throw StoreFailure("اسم قاعدة البيانات حروف لاتينية صغيرة وأرقام و_ يبدأ بحرف: " +
                       database.toStdString());
  const QString pupils = database + QStringLiteral("_pupils");
  const QString teacher = database + QStringLiteral("_teacher");
  LabSetup made{database.toStdString(), pupils.toStdString(), teacher.toStdString(), {}};
  std::string host, port;
  {
    // The block ends this connection before the second AdminConnection is made, as both use the
    // same connection name.
    AdminConnection admin(ServiceOption(adminService));
    if (admin.Run(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {database})
            .toInt() > 0)
      throw StoreFailure("قاعدة البيانات " + made.database +
                         " موجودة من قبل: الإعداد مرة واحدة فقط");
    // Roles belong to the whole server, not to one database, so they may be there already, and
    // CREATE ROLE would fail on an existing one.
    for (const QString& role : {pupils, teacher})
      if (admin.Run(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = ?"), {role})
              .toInt() == 0)
        admin.Run(QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
    // template0 allows an encoding other than the one the server's usual template has.
    admin.Run(
        QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(database));
    // PostgreSQL lets every role connect to a new database by default, so the grant to the two
    // roles limits nothing until this is taken away.
    admin.Run(QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(database));
    admin.Run(
        QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2, %3").arg(database, pupils, teacher));
    // Where the machines find the server: its address, or the socket's folder on this machine.
    host = admin
               .Run(QStringLiteral("SELECT coalesce(host(inet_server_addr()),"
                                   " split_part(current_setting('unix_socket_directories'),"
                                   " ',', 1))"))
               .toString()
               .toStdString();
    port = admin.Run(QStringLiteral("SELECT current_setting('port')")).toString().toStdString();
  }
  // A dbname given beside a service takes precedence over the one in the service's own section, so
  // the administrator's service serves for the new database too.
  const QString inDatabase = QStringLiteral("dbname=") + database;
  // The schema, made by the store's own migrations.
  SqlProgressStore::OnServer(adminService, inDatabase);
  AdminConnection admin(ServiceOption(adminService) + QLatin1Char(' ') + inDatabase);
  // ON ALL TABLES and ON ALL SEQUENCES reach only what exists when they run, so these must follow
  // the migrations. A table added by a later migration needs its own grants.
  const QStringList grants = {
      "REVOKE ALL ON SCHEMA public FROM PUBLIC",
      "GRANT USAGE ON SCHEMA public TO {pupils}, {teacher}",
      "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO {teacher}",
      "GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO {teacher}",
      // The machines read, add events, pupils and exercises, and change only a skill's mastery.
      "GRANT SELECT ON ALL TABLES IN SCHEMA public TO {pupils}",
      "GRANT INSERT ON pupils, exercises, events, mastery TO {pupils}",
      "GRANT UPDATE ON mastery TO {pupils}",
      "GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO {pupils}",
  };
  // Each grant is taken by value because replace changes the string in place.
  for (QString grant : grants)
    admin.Run(grant.replace(QStringLiteral("{pupils}"), pupils)
                  .replace(QStringLiteral("{teacher}"), teacher));
  // For a database named lab this gives the section [lab] with user lab_pupils and the section
  // [lab-teacher] with user lab_teacher.
  made.serviceLines =
      Section(made.database, host, port, made.database, made.pupilsRole) + "\n" +
      Section(made.database + "-teacher", host, port, made.database, made.teacherRole);
  return made;
}

}  // namespace zanbar::progress::sql
