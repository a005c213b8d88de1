// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher asks for: the command line's worksheet arguments, the list of their own
// exercises, and the same seed making the same exercises.
#include "worksheet/core/worksheet_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/section_table.h"
#include "worksheet/core/exercise_list.h"
#include "worksheet/core/worksheet_exercise.h"
#include "worksheet/core/worksheet_levels.h"

namespace zanbar::worksheet {
namespace {

// The views are not copied here, so the text they point at must outlive the call; literals do, and
// other callers keep their strings in variables.
ParsedOrder Parse(std::vector<std::string_view> arguments) {
  return ParseWorksheetArguments(arguments);
}

TEST(WorksheetOrder, ReadsASectionsOptions) {
  // The output name ends in capitals, so WantsPdf below also shows that the ending's case does not
  // matter.
  const ParsedOrder parsed =
      Parse({"quadratic", "--level", "2", "--count", "12", "--seed", "7", "-o", "w.PDF"});
  // Stops here on a refusal, since the lines below dereference the order; the parser's error tells
  // why.
  ASSERT_TRUE(parsed.order) << parsed.error;
  EXPECT_EQ(parsed.order->sections, std::vector<std::string>{"quadratic"});
  EXPECT_EQ(parsed.order->level, 2);
  EXPECT_EQ(parsed.order->count, 12);
  EXPECT_EQ(parsed.order->seed, 7u);
  EXPECT_TRUE(WantsPdf(parsed.order->output));
  // A list takes the place of a section, and then none of the options for made exercises is given.
  const ParsedOrder list = Parse({"--from", "list.txt", "-o", "w.odt"});
  ASSERT_TRUE(list.order) << list.error;
  EXPECT_EQ(list.order->listFile, "list.txt");
  EXPECT_FALSE(WantsPdf(list.order->output));
}

TEST(WorksheetOrder, RefusesWhatMakesNoWorksheet) {
  // Counts 0 and 501 lie just outside the range 1 to 500, and "12x" must be refused whole instead
  // of being read as 12. Sections may come as separate arguments or joined by commas, so the
  // quadratic in "linear,quadratic" repeats the one before it, and "linear," ends in an empty
  // name.
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view error;
  } cases[] = {
      {{"quadratic", "--count", "0", "-o", "w.pdf"}, "--count takes a whole number from 1 to 500"},
      {{"quadratic", "--count", "501", "-o", "w.pdf"},
       "--count takes a whole number from 1 to 500"},
      {{"quadratic", "--count", "12x", "-o", "w.pdf"},
       "--count takes a whole number from 1 to 500"},
      {{"quadratic", "--seed", "-1", "-o", "w.pdf"}, "--seed takes a whole number"},
      {{"quadratic", "-o", "w.doc"}, "worksheet writes FILE.odt or FILE.pdf"},
      {{"quadratic"}, "worksheet needs -o FILE.odt or -o FILE.pdf"},
      {{"quadratic", "-o"}, "-o needs a value"},
      {{"cubic", "-o", "w.pdf"}, "no exercises for: cubic"},
      {{"quadratic", "linear,quadratic", "-o", "w.pdf"},
       "worksheet takes each SECTION once: quadratic"},
      {{"linear,", "-o", "w.pdf"}, "no exercises for: "},
      {{"quadratic", "--versions", "5", "-o", "w.pdf"},
       "--versions takes a whole number from 1 to 4"},
      {{"quadratic", "--from", "l.txt", "-o", "w.pdf"}, "worksheet takes a SECTION or --from"},
      {{"--from", "l.txt", "--count", "3", "-o", "w.pdf"},
       "--level, --count, --seed and --versions make"},
      {{"quadratic", "--colour", "red", "-o", "w.pdf"}, "unknown option: --colour"},
  };
  for (const auto& [arguments, error] : cases) {
    std::string shown;
    for (const auto argument : arguments) shown += std::string(argument) + " ";
    SCOPED_TRACE(shown);
    const ParsedOrder parsed = Parse(arguments);
    EXPECT_FALSE(parsed.order);
    // Only the start is compared, so a message may go on after the text in the table, as the one
    // about --level, --count, --seed and --versions does.
    EXPECT_TRUE(parsed.error.starts_with(error)) << parsed.error;
  }
}

// The level is checked against the section, which may come before or after it; without one, a
// worksheet takes the section's first level.
TEST(WorksheetOrder, TakesALevelOfTheSectionWhereverTheSectionComes) {
  // The cases are built from each section's own levels, so a section that gains a level is tested
  // without a change here.
  for (const sections::Section* section : SectionsWithExercises()) {
    const std::span<const sections::ExerciseLevel> levels = section->exercises().levels;
    const std::string_view command = section->command;
    // Kept in a variable because the cases hold only views of it; a temporary string would be gone
    // before they are parsed.
    const std::string last = std::to_string(levels.back().number);
    // One past the last level, for example 4 after 1, 2 and 3. This is a refused number only while
    // the last level listed has the highest number.
    const std::string beyond = std::to_string(levels.back().number + 1);
    // For levels 1, 2 and 3 this reads "--level takes 1, 2 or 3".
    const std::string refused = "--level takes " + LevelsTaken(section->exercises());
    // The level stands before the section in some cases, when the parser cannot yet know which
    // numbers are allowed, so the check has to wait until the section is read. Words and an empty
    // value get the same refusal as a number out of range.
    const struct {
      std::vector<std::string_view> arguments;
      std::optional<int> level;  // none: refused
      std::string error;
    } cases[] = {
        {{command, "-o", "w.pdf"}, levels.front().number, ""},
        {{command, "--level", last, "-o", "w.pdf"}, levels.back().number, ""},
        {{"--level", last, command, "-o", "w.pdf"}, levels.back().number, ""},
        {{command, "--level", beyond, "-o", "w.pdf"}, std::nullopt, refused},
        {{"--level", beyond, command, "-o", "w.pdf"}, std::nullopt, refused},
        {{"--level", "0", command, "-o", "w.pdf"}, std::nullopt, refused},
        {{command, "--level", "first", "-o", "w.pdf"}, std::nullopt, refused},
        {{"--level", "", command, "-o", "w.pdf"}, std::nullopt, refused},
    };
    for (const auto& [arguments, level, error] : cases) {
      std::string shown;
      for (const auto argument : arguments) shown += std::string(argument) + " ";
      SCOPED_TRACE(shown);
      const ParsedOrder parsed = Parse(arguments);
      // One comparison covers both outcomes: a refused order becomes an empty optional, so the
      // level is read only where there is an order.
      EXPECT_EQ(parsed.order ? std::optional(parsed.order->level) : std::nullopt, level);
      // Compared whole, and empty for an accepted order.
      EXPECT_EQ(parsed.error, error);
    }
  }
}

TEST(ExerciseList, ReadsGoodLinesAndNamesTheBadOnes) {
  // Seven lines: a comment, a good line with a remark after it, a blank, an unknown section, a
  // good line ending in a carriage return, a line one number short, and a last line with tabs and
  // no line end.
  const ExerciseList list = ReadExerciseList(
      "# week 12\n"
      "quadratic 1 -5 6   # factorises\n"
      "\n"
      "cubic 1 2 3 4\n"
      "system 2 1 5 1 -1 1\r\n"
      "quadratic 1 2\n"
      "\t pair\t3 -2");
  ASSERT_EQ(list.exercises.size(), 3u);
  EXPECT_EQ(list.exercises[0].section->command, "quadratic");
  EXPECT_EQ(list.exercises[0].boxes, (std::vector<std::string>{"1", "-5", "6"}));
  // Lines are counted from 1 with comments and blanks included, so the number matches what an
  // editor shows.
  EXPECT_EQ(list.exercises[0].listLine, 2);
  // The last box is "1" without the carriage return, which would otherwise become part of the
  // number's text.
  EXPECT_EQ(list.exercises[1].boxes, (std::vector<std::string>{"2", "1", "5", "1", "-1", "1"}));
  EXPECT_EQ(list.exercises[2].section->command, "pair");
  EXPECT_EQ(list.exercises[2].listLine, 7);
  // Problems keep the order of the lines, and each message begins with its line number.
  EXPECT_EQ(list.problems.Lines(),
            (std::vector<std::string>{"السطر 4: لا يوجد قسم باسم \"cubic\"",
                                      "السطر 6: القسم quadratic يحتاج 3 أعداد بعد اسمه (A B C)"}));
}

TEST(MadeExercises, TheSameSeedMakesTheSameWorksheetAndAnotherSeedAnother) {
  for (const sections::Section* section : SectionsWithExercises())
    for (const sections::ExerciseLevel& level : section->exercises().levels) {
      SCOPED_TRACE(std::string(section->command) + " level " + std::to_string(level.number));
      // Two separate calls with equal arguments, so anything carried over from one call to the
      // next would show as a difference.
      const auto first = MakeExercises(*section, level, 12, 7);
      const auto again = MakeExercises(*section, level, 12, 7);
      const auto other = MakeExercises(*section, level, 12, 8);
      ASSERT_EQ(first.size(), 12u);
      // The boxes are gathered in order, so the comparison below covers the exercises' sequence as
      // well as their numbers.
      std::vector<std::vector<std::string>> firstBoxes, againBoxes, otherBoxes;
      for (size_t i = 0; i < first.size(); ++i) {
        firstBoxes.push_back(first[i].boxes);
        againBoxes.push_back(again[i].boxes);
        otherBoxes.push_back(other[i].boxes);
      }
      EXPECT_EQ(firstBoxes, againBoxes);
      // This holds as soon as one exercise differs or stands elsewhere; sheets of different seeds
      // may still share some.
      EXPECT_NE(firstBoxes, otherBoxes);
      // A short worksheet repeats no exercise.
      for (size_t i = 0; i < firstBoxes.size(); ++i)
        for (size_t j = i + 1; j < firstBoxes.size(); ++j) EXPECT_NE(firstBoxes[i], firstBoxes[j]);
    }
}

}  // namespace
}  // namespace zanbar::worksheet
