// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a manual page, English or Arabic, from its template, filling in what the section
// table knows: each section's commands, the sections that offer checking and worksheets, and
// the levels of their exercises. A marker line of the template (`.\" sections: WHAT`) is
// replaced by WHAT; every other line is copied.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sections/section_table.h"
#include "worksheet/core/worksheet_exercise.h"
#include "worksheet/core/worksheet_levels.h"

namespace {

using zanbar::sections::AllSections;
using zanbar::sections::Section;

constexpr std::string_view kMarker = ".\\\" sections: ";

// ".B zanbar solve linear \fIA B C\fR": a command's tag.
void AddCommandTag(std::ostream& page, std::string_view verb, const Section& section) {
  page << ".TP\n.B zanbar " << verb << ' ' << section.command << " \\fI" << section.valueNames
       << "\\fR\n";
}

void AddCommandEntries(std::ostream& page, std::string_view verb, std::string_view Section::*button,
                       std::string_view Section::*manual) {
  for (const Section& section : AllSections()) {
    if ((section.*button).empty()) continue;
    AddCommandTag(page, verb, section);
    page << section.*manual << '\n';
  }
}

// The Arabic page's entries: what the command does, in the section its menu names.
void AddArabicCommandEntries(std::ostream& page, std::string_view verb,
                             std::string_view Section::*button, std::string_view what) {
  for (const Section& section : AllSections()) {
    if ((section.*button).empty()) continue;
    AddCommandTag(page, verb, section);
    page << what << " في قسم «" << section.menuCaption << "».\n";
  }
}

// "zanbar check linear BOXES" and the like, one tag each, the description following the last.
void AddCheckEntries(std::ostream& page) {
  bool first = true;
  for (const Section& section : AllSections()) {
    if (!section.checkProblem) continue;
    page << ".TP\n.B zanbar check " << section.command << " \\fIBOXES\\fR\n";
    // The tags after the first follow it with no space between.
    if (first) page << ".PD 0\n";
    first = false;
  }
  page << ".PD\n";
}

// "(\fBlinear\fR, \fBlinear2\fR or \fBpair\fR;": the words of the sections with exercises.
void AddWorksheetSections(std::ostream& page) {
  std::vector<std::string> words;
  for (const Section* section : zanbar::worksheet::SectionsWithExercises())
    words.push_back("\\fB" + std::string(section->command) + "\\fR");
  page << '(' << zanbar::worksheet::SpokenList(words, " or ") << ";\n";
}

// "(\fBlinear\fR أو \fBlinear2\fR أو \fBpair\fR؛": the same in Arabic.
void AddArabicWorksheetSections(std::ostream& page) {
  std::string words;
  for (const Section* section : zanbar::worksheet::SectionsWithExercises())
    words += (words.empty() ? "" : " أو ") + ("\\fB" + std::string(section->command) + "\\fR");
  page << '(' << words << "؛\n";
}

// "1 أساسي، 2 متوسط، 3 متقدم، 4 ... (\fBlinear\fR و\fBpair\fR فقط).": each level by its
// number and the name the worksheet window shows, with the sections that have it where some
// have not.
void AddArabicLevels(std::ostream& page) {
  const auto sections = zanbar::worksheet::SectionsWithExercises();
  std::vector<int> numbers;
  for (const Section* section : sections)
    for (const auto& level : section->exercises().levels)
      if (std::find(numbers.begin(), numbers.end(), level.number) == numbers.end())
        numbers.push_back(level.number);
  std::sort(numbers.begin(), numbers.end());
  std::string summary;
  for (const int number : numbers) {
    std::string_view name;
    std::vector<std::string> having;
    for (const Section* section : sections) {
      const auto* level = zanbar::sections::FindLevel(section->exercises(), number);
      if (level == nullptr) continue;
      name = level->name;
      having.push_back("\\fB" + std::string(section->command) + "\\fR");
    }
    if (!summary.empty()) summary += "، ";
    summary += std::to_string(number) + ' ' + std::string(name);
    if (having.size() < sections.size()) {
      std::string only;
      for (const std::string& word : having) only += (only.empty() ? "" : " و") + word;
      summary += " (" + only + " فقط)";
    }
  }
  page << summary << ".\n";
}

// Plain text as the page's markup: a backslash and a minus escaped.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == '-') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

bool Fill(std::string_view what, std::ostream& page) {
  if (what == "solve") {
    AddCommandEntries(page, "solve", &Section::solveButton, &Section::solveManual);
  } else if (what == "graph") {
    AddCommandEntries(page, "graph", &Section::graphButton, &Section::graphManual);
  } else if (what == "check") {
    AddCheckEntries(page);
  } else if (what == "worksheet") {
    AddWorksheetSections(page);
  } else if (what == "levels") {
    page << Escaped(zanbar::worksheet::LevelSummary()) << ".\n";
  } else if (what == "arabic-solve") {
    AddArabicCommandEntries(page, "solve", &Section::solveButton, "يكتب الحل الجبري خطوة خطوة");
  } else if (what == "arabic-graph") {
    AddArabicCommandEntries(page, "graph", &Section::graphButton, "يرسم الحل البياني");
  } else if (what == "arabic-worksheet") {
    AddArabicWorksheetSections(page);
  } else if (what == "arabic-levels") {
    AddArabicLevels(page);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_manual_page TEMPLATE PAGE\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ostringstream page;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(kMarker)) {
      page << line << '\n';
    } else if (!Fill(std::string_view(line).substr(kMarker.size()), page)) {
      std::cerr << argv[1] << ": unknown marker: " << line << '\n';
      return 1;
    }
  }
  if (!in.eof()) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  out << page.str();
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
