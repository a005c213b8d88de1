// SPDX-License-Identifier: GPL-3.0-or-later
// "zanbar practice" and "zanbar progress": the arguments they take, and the real program
// practising with a data folder of the test's own, killed in mid-exercise too.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/core/command_line.h"
#include "cli/tests/zanbar_process.h"

namespace zanbar::cli {
namespace {

TEST(ParsePracticeArguments, PupilAndSection) {
  const auto any = ParseArguments({"practice", "--pupil", "سارة"});
  ASSERT_TRUE(any.request) << any.error;
  EXPECT_EQ(any.request->kind, Request::Kind::Practice);
  EXPECT_EQ(any.request->pupil, "سارة");
  EXPECT_EQ(any.request->section, "");
  const auto pair = ParseArguments({"practice", "--pupil", "سارة", "pair"});
  ASSERT_TRUE(pair.request) << pair.error;
  EXPECT_EQ(pair.request->section, "pair");
  const auto progress = ParseArguments({"progress", "--pupil", "علي"});
  ASSERT_TRUE(progress.request) << progress.error;
  EXPECT_EQ(progress.request->kind, Request::Kind::Progress);
  const std::vector<std::vector<std::string_view>> wrong = {
      {"practice"},
      {"practice", "--pupil"},
      {"practice", "--pupil", ""},
      {"practice", "--name", "سارة"},
      {"practice", "--pupil", "سارة", "geometry"},
      {"practice", "--pupil", "سارة", "linear", "more"},
      {"progress", "--pupil", "علي", "linear"},
  };
  for (const auto& arguments : wrong) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const auto result = ParseArguments(arguments);
    EXPECT_FALSE(result.request);
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_NE(UsageText().find("zanbar practice --pupil NAME [SECTION]"), std::string::npos);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class PracticeCommand : public testing::ZanbarProcess {
 protected:
  testing::ProcessOutcome Practise(const std::string& pupil, const std::string& section,
                                   const std::string& working) {
    std::vector<std::string> arguments = {"practice", "--pupil", pupil};
    if (!section.empty()) arguments.push_back(section);
    return Run({arguments, working, {{"ZANBAR_DATA_DIR", dir_.string()}}});
  }
  testing::ProcessOutcome Progress(const std::string& pupil) {
    return Run({{"progress", "--pupil", pupil}, "", {{"ZANBAR_DATA_DIR", dir_.string()}}});
  }
};

// The rows of a CSV up to its first blank line, each as its fields with RFC 4180's quotes
// undone; a line may end in CR LF or LF.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted && c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
      rows.back().back() += '"';
      ++at;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && c == '\n') {
      if (rows.back().size() == 1 && rows.back()[0].empty()) break;
      rows.emplace_back(1);
    } else if (quoted || c != '\r') {
      rows.back().back() += c;
    }
  }
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

// The whole text as a number, or nothing.
std::optional<double> Number(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

// The first line is what "zanbar check" takes; a working with no line leaves it for next time.
TEST_F(PracticeCommand, AnUnansweredExerciseComesAgainAndAnAnsweredOneDoesNot) {
  for (const std::string section : {"linear", "linear2", "system", "quadratic", "pair", ""}) {
    SCOPED_TRACE(section);
    const std::string pupil = "تلميذ " + section;
    const auto first = Practise(pupil, section, "");
    ASSERT_EQ(first.status, 1) << first.err;
    const std::string exercise = Lines(first.out).at(0);
    if (!section.empty()) {
      EXPECT_EQ(exercise.rfind(section + " ", 0), 0u) << exercise;
    }
    EXPECT_EQ(Practise(pupil, section, "\n  \n").out, first.out);
    const auto answered = Practise(pupil, section, "1 1\n");
    EXPECT_EQ(Lines(answered.out).at(0), exercise);
    EXPECT_NE(Lines(Practise(pupil, section, "").out).at(0), exercise);
  }
}

TEST_F(PracticeCommand, JudgesStoresAndPrintsEachSkillsMastery) {
  const auto first = Practise("منى", "linear", "");
  std::istringstream words(Lines(first.out).at(0));
  std::string command, a, b, c;
  words >> command >> a >> b >> c;
  // The sign left unchanged: a slip of moving a term.
  const auto slipped = Practise("منى", "linear", a + "س=" + c + "+" + b + "\n");
  const auto lines = Lines(slipped.out);
  ASSERT_GE(lines.size(), 4u) << slipped.out;
  EXPECT_EQ(lines[1].rfind("✗", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "لم تصل إلى الحل بعد");
  // 0.1 after a wrong step: 0.01 / 0.73, then a chance of 0.2 of learning.
  EXPECT_EQ(lines[3], "linear move-term 0.211 نقل حد مع تغيير إشارته");
  EXPECT_EQ(slipped.status, 1);
  const auto progress = Progress("منى");
  EXPECT_EQ(progress.status, 0) << progress.err;
  EXPECT_EQ(Lines(progress.out).at(0), "linear move-term 0.211 نقل حد مع تغيير إشارته");
  EXPECT_EQ(Lines(progress.out).at(1), "linear divide 0.100 القسمة على معامل س");
}

TEST_F(PracticeCommand, AClickWithinHalfASquarePlacesThePoint) {
  const auto first = Practise("رامي", "pair", "");
  std::istringstream words(Lines(first.out).at(0));
  std::string command;
  double x = 0, y = 0;
  words >> command >> x >> y;
  std::ostringstream clicks;
  clicks << x + 0.6 << ' ' << y << '\n' << "(" << x - 0.4 << "، " << y + 0.4 << ")\n";
  const auto placed = Practise("رامي", "pair", clicks.str());
  const auto lines = Lines(placed.out);
  ASSERT_GE(lines.size(), 4u) << placed.out;
  EXPECT_EQ(lines[1], "✗");
  EXPECT_EQ(lines[2], "✓");
  EXPECT_EQ(lines[3], "أحسنت! وصلت إلى الحل الصحيح");
  EXPECT_EQ(placed.status, 0);
}

TEST_F(PracticeCommand, ADatabaseThatCannotBeReadLeavesPracticeGoingAndSaysSo) {
  {
    std::ofstream garbage(dir_ / "progress.sqlite", std::ios::binary);
    garbage << std::string(8192, 'z');
  }
  const auto outcome = Practise("هالة", "linear", "س=1000\n");  // no basic root is so large
  EXPECT_NE(outcome.err.find("ملف قاعدة بيانات التقدم تالف، فيستمر التمرين دون حفظ التقدم"),
            std::string::npos)
      << outcome.err;
  const auto lines = Lines(outcome.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1].rfind("✗", 0), 0u);
  EXPECT_EQ(testing::Slurp(dir_ / "progress.sqlite"), std::string(8192, 'z'));
}

// Killed after its n-th verdict, with the next line already sent: every line it had judged is
// in the database, the one in flight at most besides, and the database is sound.
TEST_F(PracticeCommand, KilledInMidExerciseItLosesNoJudgedLine) {
  constexpr int kKills = 100;
  const std::string scripted[] = {"2س=4", "س=2", "لاحظ أن", "س=@", "3س+1=7", "س=1", "ص=2"};
  int stored = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(kill);
    const int judged = 1 + kill % 6;
    auto program = Converse(
        {{"practice", "--pupil", "كريم", "linear"}, "", {{"ZANBAR_DATA_DIR", dir_.string()}}});
    ASSERT_TRUE(program->ReadLine());  // the exercise, before any line is sent
    for (int line = 0; line <= judged; ++line) program->Write(scripted[line] + "\n");
    // A skill mastered on the way has its sentence after the verdict.
    for (int verdicts = 0; verdicts < judged;) {
      const auto printed = program->ReadLine();
      ASSERT_TRUE(printed);
      if (printed->rfind("أتقنت", 0) != 0) ++verdicts;
    }
    program->Kill();

    auto database = QSqlDatabase::addDatabase("QSQLITE", "killed");
    database.setDatabaseName(QString::fromStdString((dir_ / "progress.sqlite").string()));
    ASSERT_TRUE(database.open());
    {
      QSqlQuery check(database);
      ASSERT_TRUE(check.exec("PRAGMA integrity_check") && check.next());
      EXPECT_EQ(check.value(0).toString().toStdString(), "ok");
      QSqlQuery count(database);
      ASSERT_TRUE(count.exec("SELECT count(*) FROM events WHERE kind = 'line'") && count.next());
      const int now = count.value(0).toInt();
      EXPECT_GE(now - stored, judged);
      EXPECT_LE(now - stored, judged + 1);
      stored = now;
    }
    database.close();
    database = {};
    QSqlDatabase::removeDatabase("killed");
  }
}

// The class as a spreadsheet holds the CSV's table: a spreadsheet program (LibreOffice, which
// the setup installs, without a screen) opens it and saves it as CSV, and that matches the
// program's own CSV cell by cell, the numbers as numbers.
TEST_F(PracticeCommand, TheClassSpreadsheetHoldsTheSameTableAsTheCsv) {
  const std::map<std::string, std::optional<std::string>> data = {
      {"ZANBAR_DATA_DIR", dir_.string()}};
  const auto run = [&](const std::vector<std::string>& arguments, const std::string& input = {}) {
    return Run({arguments, input, data});
  };
  for (const std::string pupil : {"ليلى", "عمر, \"الصغير\"", "سارة"})
    ASSERT_EQ(run({"progress", "class", "الأول أ", "--pupil", pupil}).status, 0);
  ASSERT_EQ(run({"progress", "class", "الثاني", "--pupil", "خالد"}).status, 0);
  EXPECT_EQ(run({"practice", "--pupil", "ليلى", "linear"}, "0=1\n").status, 1);
  EXPECT_EQ(run({"practice", "--pupil", "خالد", "linear"}, "0=1\n").status, 1);
  const auto csv = dir_ / "class.csv", ods = dir_ / "class.ods";
  for (const auto& file : {csv, ods}) {
    const auto exported = run({"progress", "export", "--class", "الأول أ", "-o", file.string()});
    ASSERT_EQ(exported.status, 0) << exported.err;
  }
  // The type first, stored as it is, where a reader looks for it.
  const std::string zipped = testing::Slurp(ods);
  EXPECT_EQ(zipped.substr(0, 4), "PK\3\4");
  EXPECT_EQ(zipped.substr(8, 2), std::string(2, '\0'));
  EXPECT_EQ(zipped.substr(30, 54), "mimetypeapplication/vnd.oasis.opendocument.spreadsheet");

  // Its own profile in the test's folder: nothing of the user's is read or written.
  const auto converted = dir_ / "converted";
  std::system(("HOME='" + dir_.string() +
               "' soffice --headless --norestore --convert-to "
               "'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '" +
               converted.string() + "' '" + ods.string() + "' >/dev/null 2>&1")
                  .c_str());
  ASSERT_TRUE(std::filesystem::exists(converted / "class.csv")) << "soffice made no CSV";
  const auto ours = CsvRows(testing::Slurp(csv));
  const auto theirs = CsvRows(testing::Slurp(converted / "class.csv"));
  // The header and the class's three pupils, by name; Laila judged once and wrong.
  ASSERT_EQ(ours.size(), 4u);
  EXPECT_EQ(ours[0].at(0), "التلميذ");
  EXPECT_EQ(ours[1].at(0), "سارة");
  EXPECT_EQ(ours[2].at(0), "عمر, \"الصغير\"");
  EXPECT_EQ(ours[3].at(0), "ليلى");
  EXPECT_EQ(ours[3].at(ours[3].size() - 3), "1");
  ASSERT_EQ(theirs.size(), ours.size());
  for (size_t row = 0; row < ours.size(); ++row) {
    ASSERT_EQ(theirs[row].size(), ours[row].size()) << "row " << row;
    for (size_t column = 0; column < ours[row].size(); ++column) {
      SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
      const auto number = Number(ours[row][column]);
      if (!number) {
        EXPECT_EQ(theirs[row][column], ours[row][column]);
        continue;
      }
      const auto shown = Number(theirs[row][column]);
      ASSERT_TRUE(shown) << theirs[row][column];
      EXPECT_DOUBLE_EQ(*shown, *number);
    }
  }

  // Each number a number to the spreadsheet, not a text that looks like one; the table right
  // to left.
  const auto content = dir_ / "content.xml";
  std::system(("unzip -p '" + ods.string() + "' content.xml >'" + content.string() + "'").c_str());
  const std::string xml = testing::Slurp(content);
  size_t numbers = 0, floats = 0;
  for (const auto& row : ours)
    for (const auto& cell : row) numbers += Number(cell).has_value();
  for (size_t at = 0; (at = xml.find("office:value-type=\"float\"", at)) != std::string::npos; ++at)
    ++floats;
  EXPECT_EQ(floats, numbers);
  EXPECT_NE(xml.find("style:writing-mode=\"rl-tb\""), std::string::npos);

  // Any other kind of file is refused, in Arabic, and none is written.
  const auto other = run({"progress", "export", "-o", (dir_ / "class.xlsx").string()});
  EXPECT_NE(other.status, 0);
  EXPECT_NE(other.err.find("لا يصدر الفصل إلا إلى ملف ينتهي بـ .csv أو .ods"), std::string::npos)
      << other.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "class.xlsx"));
}

}  // namespace
}  // namespace zanbar::cli
