// SPDX-License-Identifier: GPL-3.0-or-later
// Every section's exercise levels, each maker over many seeds: the section answers each exercise
// without a message, and the answer it writes is of the level's kind.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_ops.h"
#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/exercise_set.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/core/random.h"
#include "sections/section_table.h"

namespace zanbar::sections {
namespace {

// Two tests walk the section table. The first makes boxes from a seeded generator, runs them
// through a section's solve and graph commands, and hands the numbers read back to ExpectLevelKind
// with the level's traits. For a section with a solve button those numbers come out of the
// solution text itself, so rewording a last line can change what is judged. The second test checks
// that levels can be looked up by number.
constexpr int kSeeds = 200;

std::string LastLine(const std::string& text) {
  const size_t end = text.find_last_not_of("\r\n");
  // Text that is empty or only line breaks gives an empty string, in which NumbersIn finds
  // nothing: the exercise then counts as having no single answer.
  if (end == std::string::npos) return {};
  const size_t start = text.find_last_of('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end + 1);
}

// A minus sign right before a digit belongs to the number, whatever stands before it: "3-2" reads
// as 3 and -2. Digits inside a name count too, so "x1 = 4.5" gives 1 and 4.5.
std::vector<double> NumbersIn(const std::string& text) {
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  std::vector<double> numbers;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), number);
       match != std::sregex_iterator(); ++match)
    numbers.push_back(entry::ParseNumber(match->str()));
  return numbers;
}

std::vector<double> BoxNumbers(const std::vector<std::string>& boxes) {
  std::vector<double> numbers;
  for (const auto& box : boxes) numbers.push_back(entry::ParseNumber(box));
  return numbers;
}

// An empty list passes, so the checks on answers that use this hold when there is no single
// answer.
bool All(const std::vector<double>& values, bool (*holds)(double)) {
  for (const double value : values)
    if (!holds(value)) return false;
  return true;
}

// What the section did with one exercise.
struct Outcome {
  std::vector<double> answers;  // the numbers of the solution's last line, or the boxes
  std::vector<std::string> solveMessages, graphMessages;
  // Starts true so that a section without a solve button, where nothing sets it, still passes the
  // check for it.
  bool solved = true, graphWritten = false;
};

// The box numbers stand as the answers unless the section has a solve button, whose solution then
// replaces them. Each verb gets its own recorder and sheet, which keeps the solve messages out of
// the graph messages.
Outcome AnswerOf(const Section& section, const std::vector<std::string>& boxes) {
  Outcome outcome;
  outcome.answers = BoxNumbers(boxes);
  if (!section.solveButton.empty()) {
    entry::testing::RecordingMessages messages;
    graph::UnseenSheet sheet;
    const auto solved = RunSectionCommand(section, Verb::Solve, boxes, messages, sheet);
    outcome.solved = solved.completed;
    outcome.solveMessages = messages.shown;
    outcome.answers = NumbersIn(LastLine(solved.solutionText));
  }
  if (!section.graphButton.empty()) {
    entry::testing::RecordingMessages messages;
    graph::UnseenSheet sheet;
    const auto drawn = RunSectionCommand(section, Verb::Graph, boxes, messages, sheet);
    outcome.graphWritten = drawn.output.has_value();
    outcome.graphMessages = messages.shown;
  }
  return outcome;
}

void ExpectLevelKind(const LevelTraits& traits, const std::vector<std::string>& boxes,
                     const Outcome& outcome) {
  const auto& answers = outcome.answers;
  // Each trait a level lacks asks nothing of its exercises.
  EXPECT_TRUE(traits.specialCases || !answers.empty()) << "no single answer";
  EXPECT_TRUE(All(answers, HasOneDecimalAtMost)) << "answer beyond one decimal";
  EXPECT_TRUE(!traits.wholeBoxes || All(BoxNumbers(boxes), IsWhole)) << "boxes not whole";
  EXPECT_TRUE(!traits.wholeAnswers || All(answers, IsWhole)) << "answer not whole";
  // One decimal among the answers is enough: 2 and 0.5 pass, 2 and 3 fail. An empty list fails
  // here, because All holds for it, so such a level must always give an answer.
  EXPECT_TRUE(!traits.decimalAnswer || !All(answers, IsWhole)) << "every answer whole";
  EXPECT_TRUE(!traits.negativeOrDecimalBox || HasNegativeOrDecimal(BoxNumbers(boxes)))
      << "no negative or decimal box";
}

std::string Shown(const std::vector<std::string>& texts) {
  std::string shown;
  for (const auto& text : texts) shown += "[" + text + "] ";
  return shown;
}

TEST(ExerciseLevels, SectionsAnswerEveryExerciseWithAnAnswerOfTheLevelsKind) {
  // For each level number whose levels promise special cases, how many were made.
  std::map<int, int> withoutSingleAnswer;
  for (const Section& section : AllSections()) {
    if (!section.exercises) continue;
    for (const ExerciseLevel& level : section.exercises().levels) {
      // The entry is made before any exercise, so a level that never yields a special case is
      // still found with its 0 after the loops. Sections share the count of a level number, and
      // try_emplace keeps what earlier ones added.
      if (level.traits.specialCases) withoutSingleAnswer.try_emplace(level.number, 0);
      for (int seed = 0; seed < kSeeds; ++seed) {
        // A new generator for each seed lets a failure be repeated from the traced seed alone.
        Random random(static_cast<std::uint64_t>(seed));
        const std::vector<std::string> boxes = level.make(random);
        SCOPED_TRACE(std::string(section.command) + " level " + std::to_string(level.number) +
                     " seed " + std::to_string(seed) + ": " + Shown(boxes));
        ASSERT_EQ(boxes.size(), section.boxes.size());
        const Outcome outcome = AnswerOf(section, boxes);
        EXPECT_TRUE(outcome.solved);
        EXPECT_EQ(Shown(outcome.solveMessages), "");
        // Lines that meet nowhere or everywhere have no point for the projections button,
        // which says so; every other graph is drawn without a word.
        const bool singleAnswer = !outcome.answers.empty();
        // A level that promises no special cases must draw silently even when no answer was read.
        if (singleAnswer || !level.traits.specialCases) {
          EXPECT_EQ(Shown(outcome.graphMessages), "");
        } else {
          EXPECT_LE(outcome.graphMessages.size(), 1u) << Shown(outcome.graphMessages);
          ++withoutSingleAnswer[level.number];
        }
        ExpectLevelKind(level.traits, boxes, outcome);
      }
    }
  }
  for (const auto& [number, made] : withoutSingleAnswer)
    EXPECT_GT(made, 0) << "level " << number << " made no special case";
}

// The worksheet window and --level find a level by its number, and show it by its name.
TEST(ExerciseLevels, EverySectionWithExercisesHasLevelsOfItsOwnNumbersAndNames) {
  for (const Section& section : AllSections()) {
    if (!section.exercises) continue;
    SCOPED_TRACE(section.command);
    const ExerciseSet& set = section.exercises();
    EXPECT_FALSE(set.levels.empty());
    // Starting at 0 makes 1 the lowest number allowed, which leaves 0 free for the failing lookup
    // below.
    int previous = 0;
    std::set<std::string_view> names;
    for (const ExerciseLevel& level : set.levels) {
      SCOPED_TRACE(level.number);
      EXPECT_GT(level.number, previous) << "levels not in rising numbers";
      previous = level.number;
      EXPECT_TRUE(names.insert(level.name).second) << "name used twice: " << level.name;
      EXPECT_FALSE(level.kind.empty());
      ASSERT_NE(level.make, nullptr);
      // Compares addresses, so the lookup must return the set's own element, not an equal one.
      EXPECT_EQ(FindLevel(set, level.number), &level);
    }
    // The numbers rise, so previous now holds the highest and the next one is unused.
    EXPECT_EQ(FindLevel(set, previous + 1), nullptr);
    EXPECT_EQ(FindLevel(set, 0), nullptr);
  }
}

}  // namespace
}  // namespace zanbar::sections
