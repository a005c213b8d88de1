// SPDX-License-Identifier: GPL-3.0-or-later
// Every section's exercise maker, over many seeds at each level: the section answers each
// exercise without a message, and the answer it writes is of the level's kind.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_port.h"
#include "sections/common/core/exercise_numbers.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/core/random.h"
#include "worksheet/core/worksheet_exercise.h"

namespace zanbar::worksheet {
namespace {

// Tries each exercise maker with this many seeds at the three levels and judges what its section
// does with the boxes. AnswerOf runs the section's solve and graph commands without a window,
// records their messages, ignores the drawing and gathers the result in an Outcome.
// ExpectLevelKind then holds the numbers found there to the level's rules. The seeds count up from
// 0, so the trace of a failure names the section, level and seed that bring it back.
constexpr int kSeeds = 200;
constexpr sections::Level kLevels[] = {sections::Level::Basic, sections::Level::Intermediate,
                                       sections::Level::Advanced};

std::string LastLine(const std::string& text) {
  const size_t end = text.find_last_not_of("\r\n");
  // Text that is empty or holds only line breaks has no last line, and so gives no answers.
  if (end == std::string::npos) return {};
  const size_t start = text.find_last_of('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end + 1);
}

// Picks the numbers out of the words and signs around them: "{2,-1.5}" gives 2 and -1.5. A minus
// directly before a digit is read as its sign, so "3-2" gives 3 and -2. Text without digits gives
// an empty list, which the test takes as an exercise without a single answer.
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

// Holds for an empty list too, so a level that must have an answer checks for emptiness
// separately.
bool All(const std::vector<double>& values, bool (*holds)(double)) {
  for (const double value : values)
    if (!holds(value)) return false;
  return true;
}

// Only what the handlers say and write is looked at here, not what they draw.
class UnseenSheet : public graph::SheetPort {
 public:
  void Clear() override {}
  void SetPenWidth(int) override {}
  void SetLineStyle(graph::LineStyle) override {}
  void SetPenColour(graph::Rgb) override {}
  void Line(double, double, double, double) override {}
  void Line(double, double, double, double, graph::Rgb) override {}
  void Point(double, double) override {}
  void Circle(double, double, double) override {}
  void SetBackground(graph::Rgb) override {}
};

// What the section did with one exercise.
struct Outcome {
  std::vector<double> answers;  // the numbers of the solution's last line, or the boxes
  std::vector<std::string> solveMessages, graphMessages;
  bool solved = true, graphWritten = false;
};

Outcome AnswerOf(const sections::Section& section, const std::vector<std::string>& boxes) {
  Outcome outcome;
  // The boxes count as the answers unless a solve button exists, whose solution then replaces
  // them.
  outcome.answers = BoxNumbers(boxes);
  if (!section.solveButton.empty()) {
    entry::testing::RecordingMessages messages;
    UnseenSheet sheet;
    const auto solved =
        sections::RunSectionCommand(section, sections::Verb::Solve, boxes, messages, sheet);
    outcome.solved = solved.completed;
    outcome.solveMessages = messages.shown;
    outcome.answers = NumbersIn(LastLine(solved.solutionText));
  }
  if (!section.graphButton.empty()) {
    // A fresh recorder keeps the graph's messages apart from the solver's, because the test allows
    // a message from the graph in one case and from the solver in none.
    entry::testing::RecordingMessages messages;
    UnseenSheet sheet;
    const auto drawn =
        sections::RunSectionCommand(section, sections::Verb::Graph, boxes, messages, sheet);
    outcome.graphWritten = drawn.output.has_value();
    outcome.graphMessages = messages.shown;
  }
  return outcome;
}

void ExpectLevelKind(sections::Level level, const std::vector<std::string>& boxes,
                     const Outcome& outcome) {
  const auto& answers = outcome.answers;
  switch (level) {
    case sections::Level::Basic:
      EXPECT_TRUE(All(BoxNumbers(boxes), sections::IsWhole)) << "boxes not whole";
      EXPECT_FALSE(answers.empty());
      EXPECT_TRUE(All(answers, sections::IsWhole)) << "answer not whole";
      return;
    case sections::Level::Intermediate:
      EXPECT_FALSE(answers.empty());
      EXPECT_TRUE(All(answers, sections::HasOneDecimalAtMost)) << "answer beyond one decimal";
      // One decimal among the answers is enough: 2 and 1.5 pass, 2 and 3 fail.
      EXPECT_FALSE(All(answers, sections::IsWhole)) << "every answer whole";
      return;
    case sections::Level::Advanced:
      // Answers may be missing at this level, and an empty list passes here.
      EXPECT_TRUE(All(answers, sections::HasOneDecimalAtMost)) << "answer beyond one decimal";
      EXPECT_TRUE(sections::HasNegativeOrDecimal(BoxNumbers(boxes)))
          << "no negative or decimal box";
      return;
  }
}

// The brackets make even an empty message visible: it shows as "[] ", while no messages at all
// show as "". Comparing with "" therefore proves that nothing was said.
std::string Shown(const std::vector<std::string>& texts) {
  std::string shown;
  for (const auto& text : texts) shown += "[" + text + "] ";
  return shown;
}

TEST(ExerciseMakers, SectionsAnswerEveryExerciseWithAnAnswerOfTheLevelsKind) {
  int withoutSingleAnswer = 0;
  for (const sections::Section* section : SectionsWithExercises()) {
    for (const sections::Level level : kLevels) {
      for (int seed = 0; seed < kSeeds; ++seed) {
        // A new generator for each seed and level makes every exercise a first draw, independent
        // of the loops before it.
        sections::Random random(static_cast<std::uint64_t>(seed));
        const std::vector<std::string> boxes = section->exercises().make(level, random);
        SCOPED_TRACE(std::string(section->command) + " level " +
                     std::to_string(static_cast<int>(level)) + " seed " + std::to_string(seed) +
                     ": " + Shown(boxes));
        // Stops the test at a wrong number of boxes, before they are given to the section's
        // commands.
        ASSERT_EQ(boxes.size(), section->boxes.size());
        const Outcome outcome = AnswerOf(*section, boxes);
        EXPECT_TRUE(outcome.solved);
        EXPECT_EQ(Shown(outcome.solveMessages), "");
        // Lines that meet nowhere or everywhere have no point for the projections button,
        // which says so; every other graph is drawn without a word.
        const bool singleAnswer = !outcome.answers.empty();
        if (singleAnswer || level != sections::Level::Advanced) {
          EXPECT_EQ(Shown(outcome.graphMessages), "");
        } else {
          EXPECT_LE(outcome.graphMessages.size(), 1u) << Shown(outcome.graphMessages);
          ++withoutSingleAnswer;
        }
        ExpectLevelKind(level, boxes, outcome);
      }
    }
  }
  // Without one such exercise the looser rule for graph messages would never have been tried.
  EXPECT_GT(withoutSingleAnswer, 0) << "the advanced level made no special case";
}

}  // namespace
}  // namespace zanbar::worksheet
