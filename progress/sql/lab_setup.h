// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace zanbar::progress::sql {

// What setting up a lab's database made, and the lines each machine's pg_service.conf needs.
struct LabSetup {
  std::string database, pupilsRole, teacherRole;
  std::string serviceLines;  // the pupils' service and the teacher's, as pg_service.conf has them
};

// Through the administrator's libpq service (a role that may create roles and databases):
// the database, its schema, a pupils' role that may add events and read but never change or
// delete a stored event or a class, and a teacher's role that manages everything. The roles
// are named after the database (NAME_pupils, NAME_teacher) and get no password here: the
// server's pg_hba.conf says how they sign in. Once only: a database already there is refused.
// Throws StoreFailure with the Arabic reason.
LabSetup SetUpLab(const QString& adminService, const QString& database);

}  // namespace zanbar::progress::sql
