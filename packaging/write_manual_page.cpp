// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page from its template, filling in what the section table knows: each
// section's commands, the sections that offer checking and worksheets, and the levels of their
// exercises. A marker line of
// the template (`.\" sections: WHAT`) is replaced by WHAT; every other line is copied.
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

void AddCommandEntries(std::ostream& page, std::string_view verb, std::string_view Section::*button,
                       std::string_view Section::*manual) {
  for (const Section& section : AllSections()) {
    if ((section.*button).empty()) continue;
    page << ".TP\n.B zanbar " << verb << ' ' << section.command << " \\fI" << section.valueNames
         << "\\fR\n"
         << section.*manual << '\n';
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
