// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ui/run_practice.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "check/core/reasons.h"
#include "cli/ui/run_check.h"
#include "entry/core/capped_file.h"
#include "entry/core/number_text.h"
#include "entry/ui/quiet_console.h"
#include "output/ui/open_document.h"
#include "practice/core/practice_session.h"
#include "progress/core/class_view.h"
#include "progress/sql/class_files.h"
#include "progress/sql/lab_setup.h"
#include "progress/sql/open_store.h"
#include "progress/sql/sql_progress_store.h"
#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"

namespace zanbar::cli {
namespace {

// "move-term 0.838 نقل حد مع تغيير إشارته": the id for scripts, the chance to three places,
// the name for people.
void PrintMastery(const sections::Section& section, const std::vector<practice::SkillBar>& bars) {
  for (const auto& bar : bars) {
    // A chance between 0 and 1 takes five characters and the terminating null, as in "0.838";
    // snprintf would cut a longer number instead of writing past the end.
    char known[16];
    std::snprintf(known, sizeof known, "%.3f", bar.mastery);
    std::cout << section.command << ' ' << bar.id << ' ' << known << ' ' << bar.name
              << (bar.mastered ? " ✓" : "") << '\n';
  }
}

// "3 -2", "(3، -2)" or "3, -2": the point the pupil clicks; nullopt when it is not two numbers.
std::optional<std::pair<double, double>> ClickedPoint(const std::string& line) {
  // Brackets and both kinds of comma become spaces, then the text is split at spaces: "(3، -2)"
  // turns into " 3  -2 " and gives the words "3" and "-2".
  std::string spaced;
  for (size_t at = 0; at < line.size(); ++at) {
    // The Arabic comma is two bytes in UTF-8, so both are compared at once and the extra step
    // below passes over the second.
    if (line.compare(at, 2, "،") == 0) {
      spaced += ' ';
      ++at;
    } else {
      spaced += (line[at] == '(' || line[at] == ')' || line[at] == ',') ? ' ' : line[at];
    }
  }
  std::vector<std::string> words;
  for (size_t start = 0; start < spaced.size();) {
    // After the last word find gives npos, which min brings down to the size; start then passes
    // the size and the loop ends. Neighbouring spaces give end == start, so no empty word is
    // stored.
    const size_t end = std::min(spaced.find(' ', start), spaced.size());
    if (end > start) words.push_back(spaced.substr(start, end - start));
    start = end + 1;
  }
  // One number or three, as in "3 -2 1", are refused rather than guessed at.
  if (words.size() != 2) return std::nullopt;
  try {
    return std::pair(entry::ParseNumber(words[0]), entry::ParseNumber(words[1]));
  } catch (const entry::NumberError&) {
    return std::nullopt;
  }
}

// A section with a checkProblem has its line judged as working; without one, the line must be a
// point and goes to the session as a click. Either way one verdict is printed, followed by the
// name of each skill newly mastered.
void JudgeLine(practice::PracticeSession& session, const std::string& line) {
  if (session.Current().section->checkProblem) {
    PrintVerdict(session.Line(line));
  } else if (const auto point = ClickedPoint(line)) {
    const bool placed = session.Click(point->first, point->second);
    PrintVerdict({placed ? check::Mark::Correct : check::Mark::Wrong});
  } else {
    // The session is not told of a line that holds no point, so the line is neither a right nor a
    // wrong click.
    PrintVerdict({check::Mark::Unreadable, "اكتب النقطة التي تضعها على الشبكة: س ص"});
  }
  for (const auto id : session.NewlyMastered())
    std::cout << "أتقنت: " << sections::FindSkill(session.Current().section->skills(), id)->name
              << '\n'
              << std::flush;
}

// Qt SQL finds its drivers through the application object.
QCoreApplication& Application(char* program) {
  entry::ui::QuietQtConsole();
  // QCoreApplication keeps references to the count and the argument array, so they must live as
  // long as it does: all three are static. They are made on the first call, and a later call
  // returns the same object. The count of 1 keeps the command's own arguments from Qt.
  static int count = 1;
  static char* arguments[] = {program, nullptr};
  static QCoreApplication application(count, arguments);
  return application;
}

}  // namespace

int RunPractice(const Request& request, char* program) {
  Application(program);
  auto opened = progress::sql::OpenProgressStore();
  // Practice goes on when nothing can be saved: the pupil is told, and the session gets the same
  // message along with the store pointer.
  if (!opened.notSaving.empty()) std::cerr << opened.notSaving << '\n';
  // The session holds a plain pointer to the store that `opened` owns, so `opened` must be
  // declared first in order to be destroyed last.
  practice::PracticeSession session(opened.store.get(), request.pupil, opened.notSaving);
  // Without a section name the session is given null and the exercise brings its own section; the
  // code below therefore uses exercise->section, never this pointer.
  const sections::Section* section =
      request.section.empty() ? nullptr : sections::FindSection(request.section);
  const auto exercise = session.Next(section);
  if (!exercise) {
    std::cerr << "لا توجد تمارين جديدة في هذا القسم\n";
    return 1;
  }
  std::cout << exercise->section->command << ' ' << progress::JoinBoxes(exercise->boxes) << '\n'
            << std::flush;
  bool answered = false;
  for (std::string line; ReadWorkingLine(*std::cin.rdbuf(), line);) {
    // A blank line is no answer: a working of blank lines leaves the exercise for next time.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    answered = true;
    // A copy taken before judging, so that a saving problem is printed when its message changes
    // and not again after every line.
    const std::string saved = session.NotSaving();
    JudgeLine(session, line);
    if (session.NotSaving() != saved) std::cerr << session.NotSaving() << '\n';
  }
  // With no answer there is no closing line, but the mastery bars are still printed.
  if (answered) std::cout << session.Closing() << '\n';
  PrintMastery(*exercise->section, session.Bars(*exercise->section));
  return session.Finished() ? 0 : 1;
}

int RunProgress(const Request& request, char* program) {
  Application(program);
  auto opened = progress::sql::OpenProgressStore();
  try {
    // A store that did not open is turned into the same exception that a failed read throws, so
    // both end in the one handler with status 1.
    if (!opened.store) throw progress::StoreFailure(opened.notSaving);
    // Read without adding the pupil: asking about a name leaves no trace of it.
    const auto record = opened.store->Load(request.pupil);
    // Sections without a skill set have no mastery to show and are passed over.
    for (const auto& section : sections::AllSections())
      if (section.skills) PrintMastery(section, practice::BarsOf(record, section));
  } catch (const progress::StoreFailure& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
  return 0;
}

namespace {

// Carries out one of the three teacher commands: init and class return from their own branches,
// and whatever is left is the export. A refusal is thrown as StoreFailure, which
// RunProgressCommand turns into a message and status 1.
void RunProgressAction(const Request& request) {
  // Handled before the teacher's store is opened, since this command sets up the database itself.
  if (request.kind == Request::Kind::ProgressInit) {
    const auto made = progress::sql::SetUpLab(QString::fromStdString(request.service),
                                              QString::fromStdString(request.database));
    // The settings are printed for the teacher to copy into each file. The teacher's service name
    // is the database name with "-teacher" added: a database "lab" gives service=lab and
    // teacher-service=lab-teacher.
    std::cout << "database: " << made.database << "\npupils role: " << made.pupilsRole
              << "\nteacher role: " << made.teacherRole << "\n\n"
              << "# pg_service.conf of each machine (/etc/postgresql-common/pg_service.conf):\n"
              << made.serviceLines << "\n# zanbar.conf of each machine (/etc/xdg/zanbar/):\n"
              << "[progress]\nservice=" << made.database << "\n# and on the teacher's:\n"
              << "teacher-service=" << made.database << "-teacher\n";
    return;
  }
  auto store = progress::sql::OpenTeacherStore();
  if (request.kind == Request::Kind::ProgressClass) {
    // Without a name list the command is about the single pupil named in the request.
    if (request.nameList.empty()) {
      store->PutInClass(request.pupil, request.className);
      return;
    }
    const auto problems =
        progress::sql::ImportNameList(*store, request.nameList, request.className);
    // Every problem line is printed before the throw, which adds the summary and makes the status
    // 1.
    for (const auto& problem : problems) std::cerr << problem << '\n';
    if (!problems.empty()) throw progress::StoreFailure("لم تضف الأسطر التي ذكرت");
    return;
  }
  const auto classes = store->Classes();
  // An unknown class is refused before any file is written. An empty name skips this test and is
  // passed on as it is.
  if (!request.className.empty() &&
      std::find(classes.begin(), classes.end(), request.className) == classes.end())
    throw progress::StoreFailure("لا يوجد فصل بهذا الاسم: " + request.className);
  const auto view = store->ReadClassView(request.className);
  progress::sql::WriteClassFile(view, QString::fromStdString(request.output));
}

}  // namespace

int RunProgressCommand(const Request& request, char* program) {
  Application(program);
  try {
    RunProgressAction(request);
  } catch (const progress::StoreFailure& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace zanbar::cli
