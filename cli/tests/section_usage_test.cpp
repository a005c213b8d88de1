// SPDX-License-Identifier: GPL-3.0-or-later
// The usage errors and the --help lines of every section's commands, one row per section.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/tests/zanbar_process.h"
#include "sections/section_table.h"

namespace zanbar::cli::testing {
namespace {

// Checks that malformed calls end in a usage error and that --help shows the commands of the
// sections. Two tables drive the tests: one row per section, and one per verb, whose member
// pointer picks that verb's usage text out of a section row. The loops cross the two tables and
// take an empty usage text to mean that the section lacks the verb. The first test holds the
// section table against the program's own list, so a section added there without a row here fails.
struct UsageRow {
  std::string_view command;
  size_t values;
  // The line --help shows for each verb; empty when the section does not offer it.
  std::string_view solveUsage, graphUsage;
};

// The rows keep the order of sections::AllSections(), because the first test compares them index
// by index.
constexpr UsageRow kUsages[] = {
    {"linear", 3, "zanbar solve linear A B C [--save FILE]", ""},
    {"linear2", 4, "zanbar solve linear2 A B C X [--save FILE]",
     "zanbar graph linear2 A B C X [-o FILE]"},
    {"system", 6, "zanbar solve system A1 B1 C1 A2 B2 C2 [--save FILE]",
     "zanbar graph system A1 B1 C1 A2 B2 C2 [-o FILE]"},
    {"quadratic", 3, "zanbar solve quadratic A B C [--save FILE]",
     "zanbar graph quadratic A B C [-o FILE]"},
    {"pair", 2, "", "zanbar graph pair X Y [-o FILE]"},
};

// The option is the one this verb accepts; otherOption belongs to the other verb and must be
// refused here.
struct Verb {
  std::string_view word, option, otherOption;
  std::string_view UsageRow::*usage;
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

TEST_F(SectionUsage, EverySectionHasARowWithItsNumberOfValues) {
  // Must stop the test on a mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(std::size(kUsages), sections::AllSections().size());
  for (size_t i = 0; i < std::size(kUsages); ++i) {
    const auto& section = sections::AllSections()[i];
    SCOPED_TRACE(section.command);
    EXPECT_EQ(kUsages[i].command, section.command);
    EXPECT_EQ(kUsages[i].values, section.boxes.size());
    EXPECT_EQ(kUsages[i].solveUsage.empty(), section.solveButton.empty());
    EXPECT_EQ(kUsages[i].graphUsage.empty(), section.graphButton.empty());
  }
}

// Every count of values but the right one, for each verb a section offers.
TEST_F(SectionUsage, WrongNumberOfValuesIsAUsageError) {
  for (const auto& row : kUsages)
    for (const auto& verb : kVerbs) {
      if ((row.*verb.usage).empty()) continue;
      // Goes one past the right count, to catch extra values as well as absent ones: for pair it
      // tries 0, 1 and 3.
      for (size_t values = 0; values <= row.values + 1; ++values)
        if (values != row.values) ExpectUsageError(Call(verb.word, row.command, values));
    }
}

// A verb's file option without its file, and the other verb's option with one.
TEST_F(SectionUsage, FileOptionWithoutItsFileOrOfTheOtherVerbIsAUsageError) {
  for (const auto& row : kUsages)
    for (const auto& verb : kVerbs) {
      if ((row.*verb.usage).empty()) continue;
      auto missingFile = Call(verb.word, row.command, row.values);
      missingFile.emplace_back(verb.option);
      ExpectUsageError(missingFile);
      auto otherOption = Call(verb.word, row.command, row.values);
      otherOption.emplace_back(verb.otherOption);
      // With a file name present, the option itself is all that is wrong with the call.
      otherOption.emplace_back("x.png");
      ExpectUsageError(otherOption);
    }
}

TEST_F(SectionUsage, UnknownSectionOrAVerbItLacksIsAUsageError) {
  for (const auto& verb : kVerbs) ExpectUsageError(Call(verb.word, "cubic", 3));
  for (const auto& row : kUsages)
    for (const auto& verb : kVerbs)
      if ((row.*verb.usage).empty()) ExpectUsageError(Call(verb.word, row.command, row.values));
}

TEST_F(SectionUsage, HelpListsEverySectionsCommands) {
  const auto help = Zanbar({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const auto& row : kUsages)
    for (const auto& verb : kVerbs) {
      const auto line = row.*verb.usage;
      if (line.empty()) continue;
      SCOPED_TRACE(line);
      EXPECT_NE(help.out.find(line), std::string::npos);
    }
}

}  // namespace
}  // namespace zanbar::cli::testing
