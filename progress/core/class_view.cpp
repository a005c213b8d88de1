// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/core/class_view.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "practice/core/knowledge_tracing.h"

namespace zanbar::progress {
namespace {

// Turns a ClassView into a table and into CSV text, and reads a teacher's list of names back from
// text. ClassTable lays out the pupils with the columns SkillColumns finds and the answer of
// NeedsHelp; ClassCsv writes that table and adds the slips below it. Fields pass through one
// quoting step, where a"b becomes "a""b" and plain text is left as it is.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void AddLine(std::string& csv, const std::vector<std::string>& fields) {
  for (size_t at = 0; at < fields.size(); ++at) csv += (at ? "," : "") + Field(fields[at]);
  csv += "\r\n";
}

}  // namespace

bool NeedsHelp(const ClassRow& row) {
  // A pupil with no mastery entries at all also counts as having mastered nothing, so 20 attempts
  // are enough to be marked, while 19 are not.
  return row.attempts >= kHelpAttempts &&
         std::none_of(row.mastery.begin(), row.mastery.end(),
                      [](const auto& skill) { return practice::IsMastered(skill.second); });
}

std::vector<std::pair<std::string, std::string>> SkillColumns(const ClassView& view) {
  std::set<std::pair<std::string, std::string>> skills;
  for (const auto& row : view.rows)
    for (const auto& [skill, known] : row.mastery) skills.insert(skill);
  // The set drops repeats and sorts by section, then skill, so the columns do not depend on the
  // order of the rows.
  return {skills.begin(), skills.end()};
}

std::vector<std::vector<ClassCell>> ClassTable(const ClassView& view) {
  const auto skills = SkillColumns(view);
  std::vector<std::vector<ClassCell>> table(1);
  auto& header = table.front();
  header = {{"التلميذ"}, {"الفصل"}};
  // The + binds before +=, so the skill is added to a temporary string and the section's name in
  // the set is not changed.
  for (const auto& [section, skill] : skills) header.push_back({section + ' ' += skill});
  for (const char* name : {"المحاولات", "الأخطاء", "يحتاج مساعدة"}) header.push_back({name});
  for (const auto& row : view.rows) {
    std::vector<ClassCell> cells = {{row.pupil}, {row.className}};
    for (const auto& skill : skills) {
      const auto known = row.mastery.find(skill);
      char text[16] = "";
      if (known != row.mastery.end()) std::snprintf(text, sizeof text, "%.3f", known->second);
      // A skill not met gives empty text that is not flagged as a number, which keeps it apart
      // from a mastery of 0.000.
      cells.push_back({text, known != row.mastery.end()});
    }
    cells.push_back({std::to_string(row.attempts), true});
    cells.push_back({std::to_string(row.slips), true});
    cells.push_back({NeedsHelp(row) ? "نعم" : ""});
    table.push_back(std::move(cells));
  }
  return table;
}

std::string ClassCsv(const ClassView& view) {
  std::string csv;
  for (const auto& cells : ClassTable(view)) {
    std::vector<std::string> fields;
    fields.reserve(cells.size());
    for (const auto& cell : cells) fields.push_back(cell.text);
    AddLine(csv, fields);
  }
  csv += "\r\n";
  AddLine(csv, {"القسم", "الخطأ", "التلاميذ", "مثال"});
  for (const auto& slip : view.slips)
    AddLine(csv, {slip.section, slip.slip, std::to_string(slip.pupils), slip.example});
  return csv;
}

std::vector<std::string> NamesInList(const std::string& text, std::vector<std::string>& problems) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // The bound lets start equal the size, so text without a final newline ends cleanly: in "a\nb"
  // the second line sets start to 4, past the size of 3. Skipped lines are counted too, so a
  // reported number matches the teacher's list.
  for (int number = 1; start < text.size() + 1; ++number) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // The first CSV field, its quotes undone.
    std::string name;
    if (!line.empty() && line[0] == '"') {
      for (size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"' && at + 1 < line.size() && line[at + 1] == '"') {
          name += '"';
          ++at;
        } else if (line[at] == '"') {
          break;
        } else {
          name += line[at];
        }
      }
    } else {
      name = line.substr(0, line.find(','));
    }
    const size_t first = name.find_first_not_of(" \t\r");
    if (first == std::string::npos || name[first] == '#') continue;
    name = name.substr(first, name.find_last_not_of(" \t\r") - first + 1);
    if (name == "الاسم" || name == "التلميذ" || name == "name") continue;
    // The limit is in bytes, and an Arabic letter takes two in UTF-8, so 120 bytes hold about 60
    // letters.
    if (name.size() > kLongestName) {
      problems.push_back("السطر " + std::to_string(number) + ": الاسم أطول من أن يكون اسما");
      continue;
    }
    // The set only tells whether a name is new; the vector keeps the order of the list.
    if (seen.insert(name).second) names.push_back(name);
  }
  return names;
}

}  // namespace zanbar::progress
