// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store on a PostgreSQL server of the test's own: a cluster made with initdb in a
// temporary folder, listening only on a socket there, run by an unprivileged user (the server
// refuses root), set up as a lab by SetUpLab. The same class gives the same view on SQLite and
// on the server; the pupils' role can add but never change or delete an event or a class; a
// retried event is stored once; a server stopped mid-lesson loses and doubles nothing; and 40
// machines at once each store all their lines, once.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>

#include "practice/core/practice_session.h"
#include "practice/tests/class_management_script.h"
#include "practice/ui/class_view_window.h"
#include "progress/core/class_view.h"
#include "progress/sql/kept_lines_store.h"
#include "progress/sql/lab_setup.h"
#include "progress/sql/sql_progress_store.h"
#include "sections/section_table.h"

namespace zanbar::progress::sql {
namespace {

// The server's programs, of the newest PostgreSQL Debian has installed; empty when none is.
QString ServerPrograms() {
  QDir versions(QStringLiteral("/usr/lib/postgresql"));
  const auto found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (auto version = found.rbegin(); version != found.rend(); ++version) {
    const QString bin = versions.filePath(*version + QStringLiteral("/bin"));
    if (QFile::exists(bin + QStringLiteral("/initdb")) &&
        QFile::exists(bin + QStringLiteral("/pg_ctl")))
      return bin;
  }
  return {};
}

// A PostgreSQL cluster in a temporary folder of its own, on a unix socket there.
class ThrowawayServer {
 public:
  ThrowawayServer() {
    bin_ = ServerPrograms();
    if (bin_.isEmpty()) {
      problem_ =
          "PostgreSQL's server programs are missing (/usr/lib/postgresql/*/bin/initdb): "
          "sh scripts/setup test installs them (postgresql, libqt6sql6-psql)";
      return;
    }
    char name[] = "/tmp/zanbar-server-XXXXXX";
    if (!mkdtemp(name)) {
      problem_ = "cannot make the server's folder";
      return;
    }
    folder_ = QString::fromLocal8Bit(name);
    // The server refuses to run as root: then it runs as nobody, in a folder of nobody's.
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || chown(name, nobody->pw_uid, nobody->pw_gid) != 0) {
        problem_ = "cannot give the server's folder to the user nobody";
        return;
      }
      runAs_ = {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")};
    }
    if (!Run(QStringLiteral("initdb"),
             {QStringLiteral("-D"), Data(), QStringLiteral("-U"), QStringLiteral("zanbar_admin"),
              QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--no-locale")}) ||
        !Start())
      return;
    QFile services(ServiceFile());
    if (!services.open(QIODevice::WriteOnly) ||
        services.write(QStringLiteral("[zanbar-admin]\nhost=%1\nport=5432\ndbname=postgres\n"
                                      "user=zanbar_admin\n\n")
                           .arg(folder_)
                           .toUtf8()) < 0) {
      problem_ = "cannot write the service file";
      return;
    }
    services.close();
    qputenv("PGSERVICEFILE", QFile::encodeName(ServiceFile()));
  }

  ~ThrowawayServer() {
    if (!folder_.isEmpty()) {
      Stop();
      QDir(folder_).removeRecursively();
      QFile::remove(ServiceFile());
    }
  }

  bool Start() {
    return Run(QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), Data(), QStringLiteral("-l"),
                folder_ + QStringLiteral("/server.log"), QStringLiteral("-w"), QStringLiteral("-o"),
                QStringLiteral("-k %1 -c listen_addresses= -c fsync=off -c max_connections=120")
                    .arg(folder_),
                QStringLiteral("start")});
  }
  bool Stop() {
    return Run(QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), Data(), QStringLiteral("-m"), QStringLiteral("fast"),
                QStringLiteral("-w"), QStringLiteral("stop")});
  }

  // Adds the lab's services, as the technician copies them, to the service file.
  void AddServices(const std::string& lines) {
    QFile services(ServiceFile());
    ASSERT_TRUE(services.open(QIODevice::Append));
    services.write(QByteArray::fromStdString(lines));
  }

  const std::string& Problem() const { return problem_; }
  QString ServiceFile() const { return folder_ + QStringLiteral(".services"); }

 private:
  QString Data() const { return folder_ + QStringLiteral("/data"); }

  bool Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = bin_ + QLatin1Char('/') + program;
    if (runAs_.isEmpty())
      process.start(path, arguments);
    else
      process.start(QStringLiteral("runuser"), runAs_ + QStringList{path} + arguments);
    const bool done = process.waitForFinished(120000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!done) problem_ = program.toStdString() + " failed: " + process.readAll().toStdString();
    return done;
  }

  QString bin_, folder_;
  QStringList runAs_;
  std::string problem_;
};

ProgressEvent Line(const std::string& pupil, const std::string& text, const std::string& slip,
                   int number) {
  return {.pupil = pupil,
          .section = "linear",
          .exercise = "2 3 7",
          .lineNumber = number,
          .text = text,
          .mark = slip.empty() ? "✓" : "✗",
          .slip = slip,
          .skills = "move-term"};
}

// The same class on any engine: five pupils in two classes, their lines and their mastery.
void ScriptedClass(SqlProgressStore& store) {
  struct Pupil {
    const char* name;
    const char* className;
    double known;
    int wrong;  // lines with the slip "sign-not-changed"
    int right;
  };
  const Pupil pupils[] = {{"ليلى", "الأول أ", 0.97, 1, 2},
                          {"عمر", "الأول أ", 0.40, 3, 0},
                          {"سارة", "الأول أ", 0.10, 12, 10},
                          {"يوسف", "الأول ب", 0.96, 0, 4},
                          {"هدى", "الأول ب", 0.50, 2, 1}};
  for (const auto& pupil : pupils) {
    store.PutInClass(pupil.name, pupil.className);
    int number = 0;
    const MasteryChange change[] = {{"linear", "move-term", pupil.known}};
    for (int at = 0; at < pupil.wrong; ++at)
      store.Record(Line(pupil.name, "2س=7+3", "sign-not-changed", ++number), change);
    for (int at = 0; at < pupil.right; ++at)
      store.Record(Line(pupil.name, "2س=4", "", ++number), change);
  }
  // A slip only one pupil made.
  const MasteryChange divide[] = {{"linear", "divide", 0.3}};
  store.Record(Line("عمر", "س=4×2", "divided-wrong-way", 4), divide);
}

class ServerStore : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new ThrowawayServer;
    if (!server->Problem().empty()) return;
    try {
      lab = new LabSetup(SetUpLab(QStringLiteral("zanbar-admin"), QStringLiteral("lab")));
      server->AddServices(lab->serviceLines);
    } catch (const StoreFailure& failure) {
      setUpFailure = failure.what();
    }
  }
  static void TearDownTestSuite() {
    delete lab;
    delete server;
    lab = nullptr;
    server = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server->Problem().empty()) << server->Problem();
    ASSERT_TRUE(setUpFailure.empty()) << setUpFailure;
  }

  // A connection of the test's own as that service's role.
  static QSqlDatabase Connect(const QString& service, const QString& name) {
    auto database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    database.setConnectOptions(QStringLiteral("service=") + service);
    EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
    return database;
  }
  static QVariant Value(const QString& service, const QString& statement) {
    QVariant value;
    {
      QSqlQuery query(Connect(service, QStringLiteral("look")));
      EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
      if (query.next()) value = query.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return value;
  }
  static void Empty() {
    {
      QSqlQuery query(Connect(QStringLiteral("lab-teacher"), QStringLiteral("empty")));
      for (const char* table : {"events", "exercises", "mastery", "pupils", "classes"})
        EXPECT_TRUE(query.exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table)))
            << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("empty"));
  }

  static inline ThrowawayServer* server = nullptr;
  static inline LabSetup* lab = nullptr;
  static inline std::string setUpFailure;
};

TEST_F(ServerStore, SetUpNamesTheDatabaseRolesAndServices) {
  EXPECT_EQ(lab->database, "lab");
  EXPECT_EQ(lab->pupilsRole, "lab_pupils");
  EXPECT_EQ(lab->teacherRole, "lab_teacher");
  EXPECT_NE(lab->serviceLines.find("[lab]\n"), std::string::npos);
  EXPECT_NE(lab->serviceLines.find("user=lab_pupils\n"), std::string::npos);
  EXPECT_NE(lab->serviceLines.find("[lab-teacher]\n"), std::string::npos);
  // Once only.
  EXPECT_THROW(SetUpLab(QStringLiteral("zanbar-admin"), QStringLiteral("lab")), StoreFailure);
  EXPECT_THROW(SetUpLab(QStringLiteral("zanbar-admin"), QStringLiteral("lab; DROP")), StoreFailure);
}

// What the technician runs, and what the teacher's machine then exports, through the program.
TEST_F(ServerStore, InitPrintsWhatItMadeAndTheTeachersMachineExportsTheClass) {
  QProcess init;
  init.start(QStringLiteral(ZANBAR_PROGRAM),
             {"progress", "init", "--service", "zanbar-admin", "--database", "school"});
  ASSERT_TRUE(init.waitForFinished(120000));
  const QString printed = QString::fromUtf8(init.readAllStandardOutput());
  ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
  EXPECT_TRUE(printed.startsWith(
      "database: school\npupils role: school_pupils\nteacher role: school_teacher\n"))
      << printed.toStdString();
  const qsizetype services = printed.indexOf("[school]\n");
  const qsizetype settings = printed.indexOf("\n# zanbar.conf");
  ASSERT_GT(services, 0);
  ASSERT_GT(settings, services);
  EXPECT_TRUE(printed.contains("[school-teacher]\n"));
  server->AddServices(printed.mid(services, settings - services).toStdString());

  QTemporaryDir config;
  ASSERT_TRUE(QDir().mkpath(config.filePath("zanbar")));
  QFile conf(config.filePath("zanbar/zanbar.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("[progress]\nservice=school\nteacher-service=school-teacher\n");
  conf.close();
  auto environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", config.path());
  environment.insert("XDG_CONFIG_DIRS", config.path());
  environment.insert("ZANBAR_DATA_DIR", config.path());
  const auto run = [&](const QStringList& arguments, const QByteArray& input = {}) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZANBAR_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(120000));
    return program.exitCode();
  };
  EXPECT_EQ(run({"progress", "class", "الأول", "--pupil", "ليلى"}), 0);
  // A lab machine's practice, on the pupils' service: one wrong line (no linear equation's
  // root makes both sides of it 0 = 1).
  EXPECT_EQ(run({"practice", "--pupil", "ليلى", "linear"}, "0=1\n"), 1);
  EXPECT_FALSE(QFile::exists(config.filePath("kept-for-server.jsonl")));
  const QString csv = config.filePath("class.csv");
  EXPECT_EQ(run({"progress", "export", "--class", "الأول", "-o", csv}), 0);
  QFile exported(csv);
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(exported.readAll()).split("\r\n");
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("التلميذ,الفصل,")) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(",المحاولات,الأخطاء,يحتاج مساعدة"));
  EXPECT_TRUE(lines[1].startsWith("ليلى,الأول,")) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith(",1,1,")) << lines[1].toStdString();
  // A class that is not there is refused.
  EXPECT_EQ(run({"progress", "export", "--class", "الثاني", "-o", csv}), 1);
}

TEST_F(ServerStore, TheSameClassGivesTheSameViewOnSqliteAndOnTheServer) {
  Empty();
  QTemporaryDir folder;
  SqlProgressStore local(folder.filePath(QStringLiteral("progress.sqlite")));
  auto remote = SqlProgressStore::OnServer(QStringLiteral("lab-teacher"));
  ScriptedClass(local);
  ScriptedClass(*remote);
  const auto view = remote->ReadClassView("الأول أ");
  EXPECT_EQ(ClassCsv(view), ClassCsv(local.ReadClassView("الأول أ")));
  EXPECT_EQ(ClassCsv(remote->ReadClassView()), ClassCsv(local.ReadClassView()));
  EXPECT_EQ(remote->Classes(), local.Classes());
  for (const char* pupil : {"ليلى", "عمر"}) {
    const auto here = local.Workings(pupil), there = remote->Workings(pupil);
    ASSERT_EQ(here.size(), there.size());
    for (size_t at = 0; at < here.size(); ++at) {
      ASSERT_EQ(here[at].events.size(), there[at].events.size());
      for (size_t event = 0; event < here[at].events.size(); ++event)
        EXPECT_EQ(here[at].events[event].text, there[at].events[event].text);
    }
  }
  // By hand from the script: the class's three pupils by name (bytes), سارة needs help (22
  // attempts, nothing mastered), the sign slip made by all three, the division slip by one.
  ASSERT_EQ(view.rows.size(), 3u);
  EXPECT_EQ(view.rows[0].pupil, "سارة");
  EXPECT_EQ(view.rows[0].attempts, 22);
  EXPECT_EQ(view.rows[0].slips, 12);
  EXPECT_TRUE(NeedsHelp(view.rows[0]));
  EXPECT_EQ(view.rows[1].pupil, "عمر");
  EXPECT_EQ(view.rows[1].attempts, 4);
  EXPECT_FALSE(NeedsHelp(view.rows[1]));
  EXPECT_EQ(view.rows[2].pupil, "ليلى");
  ASSERT_EQ(view.slips.size(), 2u);
  EXPECT_EQ(view.slips[0].slip, "sign-not-changed");
  EXPECT_EQ(view.slips[0].pupils, 3);
  EXPECT_EQ(view.slips[0].example, "2س=7+3");
  EXPECT_EQ(view.slips[1].slip, "divided-wrong-way");
  EXPECT_EQ(view.slips[1].pupils, 1);
}

// The teacher's steps in «متابعة الفصل» give the same classes on SQLite and on the server; with
// the pupils' role the server refuses them, and the window says so.
TEST_F(ServerStore, TheClassesAreManagedAlikeOnSqliteAndOnTheServer) {
  Empty();
  // The PIN the first window sets is forgotten after the test, as the window tests expect.
  struct ForgetThePin {
    ~ForgetThePin() {
      QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/zanbar/zanbar.conf"),
                QSettings::IniFormat)
          .remove(QStringLiteral("progress"));
    }
  } forget;
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("progress.sqlite"));
  const auto manage = [&](std::unique_ptr<SqlProgressStore> store) {
    for (const char* pupil : {"سارة", "عمر", "ليلى"}) store->PutInClass(pupil, "الأول أ");
    practice::ui::ClassViewWindow window(std::move(store), {}, nullptr);
    window.PinBox()->setText(QStringLiteral("4821"));
    window.PinAgainBox()->setText(QStringLiteral("4821"));
    ASSERT_TRUE(window.Unlock());
    practice::testing::ManageTheClassAsScripted(window, folder);
  };
  manage(std::make_unique<SqlProgressStore>(file));
  manage(SqlProgressStore::OnServer(QStringLiteral("lab-teacher")));
  SqlProgressStore local(file);
  auto remote = SqlProgressStore::OnServer(QStringLiteral("lab-teacher"));
  EXPECT_EQ(remote->Classes(), (std::vector<std::string>{"الأول أ", "الثاني ب"}));
  EXPECT_EQ(remote->Classes(), local.Classes());
  EXPECT_EQ(ClassCsv(remote->ReadClassView()), ClassCsv(local.ReadClassView()));
  EXPECT_EQ(remote->ReadClassView("الثاني ب").rows.size(), 4u);

  practice::ui::ClassViewWindow pupils(SqlProgressStore::OnServer(QStringLiteral("lab")), {},
                                       nullptr);
  pupils.PinBox()->setText(QStringLiteral("4821"));
  ASSERT_TRUE(pupils.Unlock());
  EXPECT_FALSE(pupils.AddClass(QStringLiteral("الثالث")));
  EXPECT_EQ(pupils.Message()->text(),
            QStringLiteral("حساب هذا الجهاز لا يملك هذا على خادم التقدم"));
  EXPECT_EQ(remote->Classes().size(), 2u);
}

TEST_F(ServerStore, ThePupilsRoleAddsButNeverChangesOrDeletesAnEventOrAClass) {
  Empty();
  {
    auto teacher = SqlProgressStore::OnServer(QStringLiteral("lab-teacher"));
    teacher->PutInClass("ليلى", "الأول أ");
  }
  auto pupils = SqlProgressStore::OnServer(QStringLiteral("lab"));
  const MasteryChange change[] = {{"linear", "move-term", 0.5}};
  pupils->Record(Line("ليلى", "2س=4", "", 1), change);
  pupils->Record(Line("عمر", "2س=4", "", 1), change);
  EXPECT_EQ(pupils->Load("ليلى").mastery.size(), 1u);
  EXPECT_THROW(pupils->PutInClass("عمر", "الأول أ"), StoreFailure);
  const char* refused[] = {
      "UPDATE events SET text = 'x'",
      "DELETE FROM events",
      "UPDATE classes SET name = 'x'",
      "DELETE FROM classes",
      "INSERT INTO classes (name) VALUES ('x')",
      "UPDATE pupils SET class = NULL",
      "DELETE FROM pupils",
      "TRUNCATE events",
      "DROP TABLE events",
      "UPDATE exercises SET level = 3",
  };
  {
    auto database = Connect(QStringLiteral("lab"), QStringLiteral("pupil"));
    for (const char* statement : refused) {
      SCOPED_TRACE(statement);
      QSqlQuery query(database);
      EXPECT_FALSE(query.exec(QString::fromUtf8(statement)));
      EXPECT_EQ(query.lastError().nativeErrorCode(), QStringLiteral("42501"));
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("pupil"));
  EXPECT_EQ(Value(QStringLiteral("lab-teacher"), QStringLiteral("SELECT count(*) FROM events")), 2);
  EXPECT_EQ(Value(QStringLiteral("lab-teacher"), QStringLiteral("SELECT name FROM classes")),
            QStringLiteral("الأول أ"));
  // The teacher's role manages the classes.
  EXPECT_EQ(Value(QStringLiteral("lab-teacher"),
                  QStringLiteral("UPDATE classes SET name = 'الثاني' RETURNING name")),
            QStringLiteral("الثاني"));
}

TEST_F(ServerStore, AnEventSentAgainIsStoredOnce) {
  Empty();
  auto store = SqlProgressStore::OnServer(QStringLiteral("lab"));
  auto event = Line("ليلى", "2س=4", "", 1);
  event.id = "6c1d0b8e-0000-4000-8000-000000000001";
  const MasteryChange change[] = {{"linear", "move-term", 0.5}};
  store->Record(event, change);
  store->Record(event, change);
  EXPECT_EQ(Value(QStringLiteral("lab"), QStringLiteral("SELECT count(*) FROM events")), 1);
}

TEST_F(ServerStore, AServerStoppedMidLessonLosesAndDoublesNothing) {
  Empty();
  QTemporaryDir folder;
  const QString kept = folder.filePath(QStringLiteral("kept.jsonl"));
  auto now = std::chrono::steady_clock::time_point{};
  KeptLinesStore store([] { return SqlProgressStore::OnServer(QStringLiteral("lab")); }, kept,
                       std::chrono::seconds(30), [&now] { return now; });
  const MasteryChange change[] = {{"linear", "move-term", 0.5}};
  int number = 0;
  for (; number < 20; ++number)
    store.Record(Line("ليلى", std::to_string(number), "", number + 1), change);
  // One the server took whose answer never came back: it is kept and sent again.
  auto unanswered = Line("ليلى", "20", "", 21);
  unanswered.id = "6c1d0b8e-0000-4000-8000-000000000020";
  SqlProgressStore::OnServer(QStringLiteral("lab"))->Record(unanswered, change);
  ASSERT_TRUE(server->Stop()) << server->Problem();
  store.Record(unanswered, change);
  for (++number; number < 40; ++number)
    store.Record(Line("ليلى", std::to_string(number), "", number + 1), change);
  EXPECT_EQ(store.Kept(), 20u);
  // Meanwhile the pupil's record is the server's last and the kept lines.
  EXPECT_EQ(store.Load("ليلى").done, (std::set<std::string>{"linear 2 3 7"}));
  EXPECT_FALSE(store.Notice().empty());
  ASSERT_TRUE(server->Start()) << server->Problem();
  // Within the pause after the server last failed to answer, it is not asked: kept.
  store.Record(Line("ليلى", std::to_string(number), "", number + 1), change);
  EXPECT_EQ(store.Kept(), 21u);
  now += std::chrono::seconds(30);
  for (++number; number < 60; ++number)
    store.Record(Line("ليلى", std::to_string(number), "", number + 1), change);
  EXPECT_EQ(store.Kept(), 0u);
  EXPECT_FALSE(QFile::exists(kept));
  const auto workings = store.Workings("ليلى");
  ASSERT_EQ(workings.size(), 1u);
  ASSERT_EQ(workings[0].events.size(), 60u);
  for (int at = 0; at < 60; ++at) EXPECT_EQ(workings[0].events[at].text, std::to_string(at));
}

// A server that is not there when practice starts: the practice starts all the same, the
// pupil is told the lines are kept on this machine, and once the server answers they reach it,
// each once.
TEST_F(ServerStore, LinesJudgedBeforeTheServerFirstAnswersReachItOnce) {
  Empty();
  QTemporaryDir folder;
  const QString kept = folder.filePath(QStringLiteral("kept.jsonl"));
  int asked = 0;
  const auto now = std::chrono::steady_clock::time_point{};
  KeptLinesStore store(
      [&asked] {
        ++asked;
        return SqlProgressStore::OnServer(QStringLiteral("lab"));
      },
      kept, std::chrono::seconds(30), [&now] { return now; });
  ASSERT_TRUE(server->Stop()) << server->Problem();
  EXPECT_TRUE(store.Pupils().empty());
  practice::PracticeSession session(&store, "يوسف");
  EXPECT_EQ(session.NotSaving(), "");
  EXPECT_FALSE(store.Notice().empty());
  session.Begin({sections::FindSection("linear"), 1, {"2", "3", "7"}, "move-term"});
  // Two right steps and a slip: three judged lines.
  for (const char* line : {"2س=7-3", "2س=4", "س=4"}) session.Line(line);
  EXPECT_EQ(store.Kept(), 3u);
  // Asked once: the pupil does not wait for a server that does not answer at every line.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(store.Pupils(), std::vector<std::string>{"يوسف"});
  // A second start on this machine sees what the first kept.
  EXPECT_EQ(store.Load("يوسف").done, (std::set<std::string>{"linear 2 3 7"}));
  ASSERT_TRUE(server->Start()) << server->Problem();
  EXPECT_TRUE(store.SendKept());
  EXPECT_TRUE(store.SendKept());
  EXPECT_EQ(store.Notice(), "");
  EXPECT_FALSE(QFile::exists(kept));
  EXPECT_EQ(Value(QStringLiteral("lab"), QStringLiteral("SELECT count(*) FROM events")), 3);
  EXPECT_EQ(Value(QStringLiteral("lab"), QStringLiteral("SELECT count(DISTINCT uid) FROM events")),
            3);
  const auto workings = store.Workings("يوسف");
  ASSERT_EQ(workings.size(), 1u);
  ASSERT_EQ(workings[0].events.size(), 3u);
  EXPECT_EQ(workings[0].events[2].text, "س=4");
  EXPECT_EQ(workings[0].events[2].mark, "✗");
  EXPECT_GT(store.Load("يوسف").mastery.size(), 0u);
}

TEST_F(ServerStore, FortyMachinesAtOnceStoreEveryLineOnce) {
  Empty();
  constexpr int kMachines = 40, kLines = 500;
  QTemporaryDir folder;
  std::vector<std::unique_ptr<QProcess>> machines;
  for (int machine = 0; machine < kMachines; ++machine) {
    machines.push_back(std::make_unique<QProcess>());
    machines.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    machines.back()->start(
        QStringLiteral(PROGRESS_LOAD_CLIENT),
        {QStringLiteral("lab"), QStringLiteral("تلميذ %1").arg(machine), QString::number(kLines),
         folder.filePath(QStringLiteral("kept-%1.jsonl").arg(machine))});
  }
  // Bounded, so a hung server fails the test instead of holding it.
  for (auto& machine : machines) {
    ASSERT_TRUE(machine->waitForFinished(600000));
    EXPECT_EQ(machine->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(machine->exitCode(), 0);
  }
  EXPECT_EQ(Value(QStringLiteral("lab"), QStringLiteral("SELECT count(*) FROM events")),
            kMachines * kLines);
  EXPECT_EQ(Value(QStringLiteral("lab"), QStringLiteral("SELECT count(DISTINCT uid) FROM events")),
            kMachines * kLines);
  // Each pupil has its own 500 lines, each once, and none of another's.
  EXPECT_EQ(Value(QStringLiteral("lab"),
                  QStringLiteral("SELECT count(*) FROM (SELECT p.name FROM events e"
                                 " JOIN exercises x ON x.id = e.exercise"
                                 " JOIN pupils p ON p.id = x.pupil"
                                 " WHERE e.text LIKE p.name || ' %' GROUP BY p.name"
                                 " HAVING count(*) = 500 AND count(DISTINCT e.text) = 500) ok")),
            kMachines);
}

}  // namespace
}  // namespace zanbar::progress::sql
