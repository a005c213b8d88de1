// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The teacher's view of a class: each pupil's mastery of each skill, who needs help, and the
// slips most of the class made.
namespace zanbar::progress {

// One pupil's row.
struct ClassRow {
  std::string pupil, className;
  std::map<std::pair<std::string, std::string>, double> mastery;  // (section, skill)
  int attempts = 0;                                               // lines and clicks judged
  int slips = 0;  // of them, those with a named slip
};

// A slip and how many of the class's pupils made it, with a line that showed it.
struct ClassSlip {
  std::string section, slip, example;
  int pupils = 0;
};

struct ClassView {
  std::vector<ClassRow> rows;    // by name
  std::vector<ClassSlip> slips;  // most pupils first, then by section and slip
};

// A pupil with this many attempts and no skill mastered needs the teacher.
inline constexpr int kHelpAttempts = 20;
bool NeedsHelp(const ClassRow& row);

// The skills any row has a mastery of, in order: the table's columns.
std::vector<std::pair<std::string, std::string>> SkillColumns(const ClassView& view);

// A cell of the pupils' table: its text, and whether that text is a number.
struct ClassCell {
  std::string text;
  bool number = false;
};

// The pupils' table, as the CSV and the spreadsheet write it: the header, then a row a pupil
// (mastery to three places, an empty cell for a skill not met, counts, "نعم" for help).
std::vector<std::vector<ClassCell>> ClassTable(const ClassView& view);

// The view as CSV (UTF-8, RFC 4180 quoting): the pupils' table, then after a blank line the
// slips.
std::string ClassCsv(const ClassView& view);

// A class's list of names, as a teacher types it or a spreadsheet saves it: a name a line, or
// the first field of each CSV line; blank lines, # comments, a byte order mark, CR LF and a
// heading line ("الاسم", "التلميذ", "name") are passed over, and a name given twice is taken
// once. A name longer than kLongestName bytes is told in problems (in Arabic, with its line).
inline constexpr size_t kLongestName = 120;
std::vector<std::string> NamesInList(const std::string& text, std::vector<std::string>& problems);

}  // namespace zanbar::progress
