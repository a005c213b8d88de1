// SPDX-License-Identifier: GPL-3.0-or-later
// Workings written in the habits of four regions' classrooms (Egypt, the Levant, the Gulf, the
// Maghreb) by someone who never read the checker, each line marked as a teacher marks it. The
// checker must agree with the teacher on what is wrong and on whether the answer was reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "check/core/verdict.h"
#include "check/tests/section_working.h"

namespace zanbar::check {
namespace {

struct MarkedLine {
  std::string mark;  // ✓ ≈ ✗ –
  std::string text;
};

struct RegionalWorking {
  int headerLine = 0;  // where it starts in the file
  std::string region, section;
  std::vector<std::string> boxes;
  bool reached = false;
  std::vector<MarkedLine> lines;
};

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> Fields(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::stringstream stream(text);
  for (std::string field; std::getline(stream, field, separator);)
    if (!Trimmed(field).empty() || separator == '|') fields.push_back(Trimmed(field));
  return fields;
}

std::vector<RegionalWorking> ReadWorkings(const char* path) {
  std::ifstream file(path);
  std::vector<RegionalWorking> workings;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("==", 0) == 0) {
      const auto fields = Fields(line.substr(2), '|');
      if (fields.size() != 4) ADD_FAILURE() << "bad header at line " << number;
      if (fields.size() != 4) continue;
      workings.push_back(
          {number, fields[0], fields[1], Fields(fields[2], ' '), fields[3] == "reached", {}});
      continue;
    }
    const size_t space = line.find(' ');
    if (workings.empty() || space == std::string::npos) {
      ADD_FAILURE() << "line " << number << " belongs to no working";
      continue;
    }
    workings.back().lines.push_back({line.substr(0, space), line.substr(space + 1)});
  }
  return workings;
}

bool Flagged(Mark mark) { return mark == Mark::Wrong || mark == Mark::Unreadable; }

TEST(RegionalWorkings, TheCheckerMarksAsTheTeacherDoes) {
  const auto workings = ReadWorkings(ZANBAR_REGIONAL_WORKINGS);
  ASSERT_GE(workings.size(), 300u);
  int bothWrong = 0, checkerWrong = 0, teacherWrong = 0, agreed = 0;
  for (const auto& working : workings) {
    std::vector<std::string> lines;
    for (const auto& line : working.lines) lines.push_back(line.text);
    const auto report = testing::CheckSectionWorking(working.section, working.boxes, lines);
    ASSERT_EQ(report.problem, "") << "working at line " << working.headerLine;
    ASSERT_EQ(report.verdicts.size(), lines.size());
    for (size_t index = 0; index < lines.size(); ++index) {
      const bool byTeacher = working.lines[index].mark == "✗";
      const bool byChecker = Flagged(report.verdicts[index].mark);
      bothWrong += byTeacher && byChecker;
      teacherWrong += byTeacher;
      checkerWrong += byChecker;
      if (byTeacher != byChecker)
        std::cout << working.headerLine << " " << working.section << " [" << lines[index]
                  << "] teacher " << working.lines[index].mark << ", checker "
                  << MarkSymbol(report.verdicts[index].mark) << " " << report.verdicts[index].reason
                  << "\n";
    }
    agreed += report.finished == working.reached;
    if (report.finished != working.reached)
      std::cout << working.headerLine << " " << working.section << " closing: teacher "
                << (working.reached ? "reached" : "not reached") << "\n";
  }
  const double precision = checkerWrong == 0 ? 1 : static_cast<double>(bothWrong) / checkerWrong;
  const double recall = teacherWrong == 0 ? 1 : static_cast<double>(bothWrong) / teacherWrong;
  const double agreement = static_cast<double>(agreed) / static_cast<double>(workings.size());
  std::cout << "✗ precision " << precision << ", recall " << recall << ", closing agreement "
            << agreement << " over " << workings.size() << " workings\n";
  EXPECT_GE(precision, 0.95);
  EXPECT_GE(recall, 0.95);
  EXPECT_GE(agreement, 0.95);
}

// The longest run of digits in a text.
size_t LongestNumber(const std::string& text) {
  size_t longest = 0, run = 0;
  for (char character : text) {
    run = character >= '0' && character <= '9' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// On every line the checker marks wrong: the reason's numbers are at most fifteen digits, the
// hint's second stage does not repeat the line, and its last stage, written as the next line,
// is not yet the answer; the closing line praises only a working with no line marked wrong.
TEST(RegionalWorkings, ReasonsAndHintsKeepTheirPromises) {
  for (const auto& working : ReadWorkings(ZANBAR_REGIONAL_WORKINGS)) {
    SCOPED_TRACE("working at line " + std::to_string(working.headerLine));
    std::vector<std::string> lines;
    for (const auto& line : working.lines) {
      lines.push_back(line.text);
      const auto report = testing::CheckSectionWorking(working.section, working.boxes, lines);
      const Verdict& verdict = report.verdicts.back();
      if (!Flagged(verdict.mark)) continue;
      SCOPED_TRACE(line.text);
      EXPECT_LE(LongestNumber(verdict.reason), 15u);
      EXPECT_EQ(HintFor(report, 2).find(line.text), std::string::npos);
      const std::string corrected = HintFor(report, 3);
      if (corrected.empty()) continue;
      const std::string next = corrected.substr(corrected.find(": ") + 2);
      EXPECT_FALSE(testing::CheckSectionWorking(working.section, working.boxes, {next}).finished)
          << corrected;
    }
    const auto report = testing::CheckSectionWorking(working.section, working.boxes, lines);
    const bool anyFlagged =
        std::any_of(report.verdicts.begin(), report.verdicts.end(),
                    [](const Verdict& verdict) { return Flagged(verdict.mark); });
    EXPECT_EQ(report.closing == "أحسنت! وصلت إلى الحل الصحيح", report.finished && !anyFlagged);
  }
}

}  // namespace
}  // namespace zanbar::check
