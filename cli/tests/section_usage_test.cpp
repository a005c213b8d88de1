// SPDX-License-Identifier: GPL-3.0-or-later
// The usage errors and the --help lines of every section's commands, one row per section.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tests/zanbar_process.h"
#include "sections/section_table.h"

namespace zanbar::cli::testing {
namespace {

// What the usage tests need of a section: its word, its number of values, and the line --help
// shows for each verb (empty when the section does not offer it), as a teacher reads it.
struct UsageRow {
  std::string command;
  size_t values;
  std::string solveUsage, graphUsage;
};

std::vector<UsageRow> Usages() {
  std::vector<UsageRow> rows;
  for (const auto& section : sections::AllSections()) {
    const std::string command(section.command), values(section.valueNames);
    const auto line = [&](std::string_view verb, std::string_view button, std::string_view option) {
      if (button.empty()) return std::string();
      return "zanbar " + std::string(verb) + " " + command + " " + values + " [" +
             std::string(option) + " FILE]";
    };
    rows.push_back({command, section.boxes.size(), line("solve", section.solveButton, "--save"),
                    line("graph", section.graphButton, "-o")});
  }
  return rows;
}

struct Verb {
  std::string_view word, option, otherOption;
  std::string UsageRow::*usage;
};

constexpr Verb kVerbs[] = {{"solve", "--save", "-o", &UsageRow::solveUsage},
                           {"graph", "-o", "--save", &UsageRow::graphUsage}};

// Fills the boxes with 1, 2, 3 and so on: Call("graph", "pair", 2) gives graph pair 1 2. Plain
// numbers leave the count, the name or the option as the reason for a refusal.
std::vector<std::string> Call(std::string_view verb, std::string_view command, size_t values) {
  std::vector<std::string> arguments = {std::string(verb), std::string(command)};
  for (size_t i = 0; i < values; ++i) arguments.push_back(std::to_string(i + 1));
  return arguments;
}

std::string Shown(const std::vector<std::string>& arguments) {
  std::string shown;
  for (const auto& argument : arguments) shown += "[" + argument + "]";
  return shown;
}

class SectionUsage : public ZanbarProcess {
 protected:
  // Status 2 sets a usage error apart from input that a section refuses, which ends with 1.
  void ExpectUsageError(const std::vector<std::string>& arguments) {
    SCOPED_TRACE(Shown(arguments));
    const auto run = Zanbar(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
  }
};

// The values --help names for a section are as many as the boxes the command fills.
TEST_F(SectionUsage, EverySectionNamesAValueForEachOfItsBoxes) {
  for (const auto& section : sections::AllSections()) {
    SCOPED_TRACE(section.command);
    // One space between names.
    const auto names = 1 + std::count(section.valueNames.begin(), section.valueNames.end(), ' ');
    EXPECT_EQ(static_cast<size_t>(names), section.boxes.size());
  }
}

// Every count of values but the right one, for each verb a section offers.
TEST_F(SectionUsage, WrongNumberOfValuesIsAUsageError) {
  for (const auto& row : Usages())
    for (const auto& verb : kVerbs) {
      if ((row.*verb.usage).empty()) continue;
      for (size_t values = 0; values <= row.values + 1; ++values)
        if (values != row.values) ExpectUsageError(Call(verb.word, row.command, values));
    }
}

// A verb's file option without its file, and the other verb's option with one.
TEST_F(SectionUsage, FileOptionWithoutItsFileOrOfTheOtherVerbIsAUsageError) {
  for (const auto& row : Usages())
    for (const auto& verb : kVerbs) {
      if ((row.*verb.usage).empty()) continue;
      auto missingFile = Call(verb.word, row.command, row.values);
      missingFile.emplace_back(verb.option);
      ExpectUsageError(missingFile);
      auto otherOption = Call(verb.word, row.command, row.values);
      otherOption.emplace_back(verb.otherOption);
      otherOption.emplace_back("x.png");
      ExpectUsageError(otherOption);
    }
}

TEST_F(SectionUsage, UnknownSectionOrAVerbItLacksIsAUsageError) {
  for (const auto& verb : kVerbs) ExpectUsageError(Call(verb.word, "cubic", 3));
  for (const auto& row : Usages())
    for (const auto& verb : kVerbs)
      if ((row.*verb.usage).empty()) ExpectUsageError(Call(verb.word, row.command, row.values));
}

TEST_F(SectionUsage, HelpListsEverySectionsCommands) {
  const auto help = Zanbar({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const auto& row : Usages())
    for (const auto& verb : kVerbs) {
      const auto line = row.*verb.usage;
      if (line.empty()) continue;
      SCOPED_TRACE(line);
      EXPECT_NE(help.out.find(line), std::string::npos);
    }
}

}  // namespace
}  // namespace zanbar::cli::testing
