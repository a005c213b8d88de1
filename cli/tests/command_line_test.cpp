// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/core/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "worksheet/core/worksheet_levels.h"
#include "worksheet/core/worksheet_sheet.h"

namespace zanbar::cli {
namespace {

// The arguments of a case, each in brackets, so that an empty or spaced one shows.
std::string Named(const std::vector<std::string_view>& arguments) {
  std::string name;
  // The wrapping keeps arguments apart where plain joining would not: {"solve", ""} becomes
  // "[solve][]". An empty list gives an empty name, so the case without arguments has a blank
  // trace.
  for (auto argument : arguments) name += "[" + std::string(argument) + "]";
  return name;
}

// Each row goes through ParseArguments once. An accepted row is compared field by field, while a
// refused one needs only an error text, whose wording is left free.
TEST(ParseArguments, RequestsAndUsageErrors) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool valid;
    // From here on the fields have defaults, so a refused row can stop after its flag. The loop
    // moves on before it reads any of them.
    Request::Kind kind = Request::Kind::Help;
    std::vector<std::string> values = {};
    // An empty optional means the option was not given. Accepted rows that leave these two out
    // therefore also check that the parser set neither.
    std::optional<std::string> save = {};
    std::optional<std::string> image = {};
  };
  // An option may stand between the values: "1", "--save", "out.txt", "2", "3" must still give the
  // values 1, 2, 3 in order. The refused rows cover a missing section, one value too few or too
  // many, an option without its value or given twice, and an option or section that belongs to the
  // other command.
  const Case cases[] = {
      {{"--help"}, true, Request::Kind::Help},
      {{"--version"}, true, Request::Kind::Version},
      {{"solve", "linear", "2", "0", "6"}, true, Request::Kind::Solve, {"2", "0", "6"}},
      // Box texts pass exactly: the blank mark, an empty box, a negative number.
      {{"solve", "linear", " ", "", "-6"}, true, Request::Kind::Solve, {" ", "", "-6"}},
      {{"solve", "linear", "1", "--save", "out.txt", "2", "3"},
       true,
       Request::Kind::Solve,
       {"1", "2", "3"},
       "out.txt"},
      {{"graph", "pair", "3", "-2", "-o", "p.bmp"},
       true,
       Request::Kind::Graph,
       {"3", "-2"},
       {},
       "p.bmp"},
      {{}, false},
      {{"solve"}, false},
      {{"solve", "linear", "1", "2"}, false},
      {{"solve", "linear", "1", "2", "3", "4"}, false},
      {{"solve", "linear", "1", "2", "3", "--save"}, false},
      {{"solve", "linear", "1", "2", "3", "--save", "a", "--save", "b"}, false},
      {{"solve", "linear", "1", "2", "3", "-o", "a.bmp"}, false},
      {{"graph", "pair", "1", "2", "--save", "a.txt"}, false},
      {{"graph", "linear", "1", "2", "3"}, false},
      {{"draw", "pair", "1", "2"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Named(c.arguments));
    const auto result = ParseArguments(c.arguments);
    // This must be an ASSERT, since the checks below dereference the request. The first row with
    // the wrong outcome thus ends the test, and a row refused by mistake prints the parser's own
    // reason.
    ASSERT_EQ(result.request.has_value(), c.valid) << result.error;
    if (!c.valid) {
      EXPECT_FALSE(result.error.empty());
      continue;
    }
    // These are EXPECTs, so one run reports all the fields of a row that differ.
    EXPECT_EQ(result.request->kind, c.kind);
    EXPECT_EQ(result.request->values, c.values);
    EXPECT_EQ(result.request->save, c.save);
    EXPECT_EQ(result.request->image, c.image);
  }
}

// progress init, class and export: each sub-command's options, each once and with a value.
TEST(ParseArguments, ProgressSubcommands) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool valid;
    Request::Kind kind = Request::Kind::Help;
    // Rows fill these by position, so one that sets a later field must spell out those before it.
    // The export rows repeat "zanbar" for the database only to reach the output; a row that stops
    // earlier expects that same name by default.
    std::string service = {}, database = "zanbar", className = {}, pupil = {}, output = {},
                nameList = {};
  };
  // A class name with a space is a single argument. The class command wants a name and exactly one
  // of --pupil and --from: both together are refused, and so is neither. For export the last
  // ending decides, so "class.ods.xlsx" is refused, and a bare ".ods" or ".csv" has no name before
  // the ending.
  const Case cases[] = {
      {{"progress", "init", "--service", "admin"}, true, Request::Kind::ProgressInit, "admin"},
      {{"progress", "init", "--database", "lab", "--service", "admin"},
       true,
       Request::Kind::ProgressInit,
       "admin",
       "lab"},
      {{"progress", "export", "-o", "class.csv"},
       true,
       Request::Kind::ProgressExport,
       {},
       "zanbar",
       {},
       {},
       "class.csv"},
      {{"progress", "export", "--class", "الأول أ", "-o", "a.csv"},
       true,
       Request::Kind::ProgressExport,
       {},
       "zanbar",
       "الأول أ",
       {},
       "a.csv"},
      {{"progress", "export", "-o", "class.ods"},
       true,
       Request::Kind::ProgressExport,
       {},
       "zanbar",
       {},
       {},
       "class.ods"},
      {{"progress", "class", "الأول أ", "--pupil", "ليلى"},
       true,
       Request::Kind::ProgressClass,
       {},
       "zanbar",
       "الأول أ",
       "ليلى"},
      {{"progress", "class", "الأول", "--from", "names.csv"},
       true,
       Request::Kind::ProgressClass,
       {},
       "zanbar",
       "الأول",
       {},
       {},
       "names.csv"},
      {{"progress", "class", "الأول", "--from", "a.csv", "--pupil", "ليلى"}, false},
      {{"progress", "init"}, false},
      {{"progress", "init", "--service"}, false},
      {{"progress", "init", "--service", ""}, false},
      {{"progress", "init", "--service", "a", "--service", "b"}, false},
      {{"progress", "init", "--service", "a", "-o", "x.csv"}, false},
      {{"progress", "export"}, false},
      {{"progress", "export", "-o", "class.txt"}, false},
      {{"progress", "export", "-o", "class.ods.xlsx"}, false},
      {{"progress", "export", "-o", ".ods"}, false},
      {{"progress", "export", "-o", ".csv"}, false},
      {{"progress", "export", "--service", "a", "-o", "a.csv"}, false},
      {{"progress", "class", "--pupil", "ليلى"}, false},
      {{"progress", "class", "الأول أ"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Named(c.arguments));
    const auto result = ParseArguments(c.arguments);
    ASSERT_EQ(result.request.has_value(), c.valid) << result.error;
    if (!c.valid) {
      EXPECT_FALSE(result.error.empty());
      continue;
    }
    EXPECT_EQ(result.request->kind, c.kind);
    EXPECT_EQ(result.request->service, c.service);
    EXPECT_EQ(result.request->database, c.database);
    EXPECT_EQ(result.request->className, c.className);
    EXPECT_EQ(result.request->pupil, c.pupil);
    EXPECT_EQ(result.request->output, c.output);
    EXPECT_EQ(result.request->nameList, c.nameList);
  }
}

// The worksheet's lines of --help: the level numbers of every section on the usage line, then
// its summary with the level sentence, filled into lines as wide as they can be.
TEST(UsageText, TellsTheWorksheetsLevelsFromTheSections) {
  const std::string usage(UsageText());
  // The numbers come from the worksheet code instead of being written out here, so a change of
  // levels there must show up in the usage text too.
  const std::string levelLine = "[--level " + worksheet::LevelNumbers() + "] [--count N]";
  const size_t levels = usage.find(levelLine);
  ASSERT_NE(levels, std::string::npos) << usage;
  // The summary starts under the options, which end with the file.
  const size_t start = usage.find('\n', usage.find("-o FILE.odt|FILE.pdf", levels)) + 1;
  // The next usage entry bounds the block, so a summary moved below it would not be found.
  const size_t end = usage.find("  zanbar worksheet --from", start);
  ASSERT_NE(end, std::string::npos) << usage;
  std::vector<std::string> lines;
  std::istringstream block(usage.substr(start, end - start));
  for (std::string line; std::getline(block, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());

  // The width leaves out the indent, so a whole line may take 36 + 50 = 86 bytes.
  constexpr size_t kIndent = 36, kWidth = 50;
  const std::string indent(kIndent, ' ');
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    // A line shorter than the indent has to stop the test here, because substr would throw on it.
    ASSERT_TRUE(lines[i].starts_with(indent));
    const std::string words = lines[i].substr(kIndent);
    EXPECT_LE(words.size(), kWidth);
    // A space here would mean an indent deeper than 36.
    EXPECT_NE(words.front(), ' ');
    // Single spaces undo the line breaks, so the final comparison depends on the wording and not
    // on where the lines were broken.
    joined += (i == 0 ? "" : " ") + words;
  }
  // The next line's first word would not have fitted on the line before.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string next = lines[i + 1].substr(kIndent);
    // The 1 is the space that would join the word to the line. After 44 characters a word of 5
    // makes 50 and should have stayed on that line, which fails; a word of 6 makes 51 and passes.
    // The min handles a next line of one word, where find returns npos.
    EXPECT_GT(lines[i].size() - kIndent + 1 + std::min(next.find(' '), next.size()), kWidth)
        << lines[i] << " / " << next;
  }
  // The level summary and the part words are taken from the worksheet code, but the rest is
  // literal, so rewording the help means changing this text as well.
  EXPECT_EQ(joined, "N exercises (1 to 500, 10 unless given) with their answer key; " +
                        worksheet::LevelSummary() +
                        "; the same seed makes the same worksheet; sections joined by commas "
                        "make one sheet of them all; V versions of the same level share no "
                        "exercise (FILE-A, FILE-B...); --part " +
                        worksheet::kPartWords +
                        ": the pupils' pages, the list of answers, the worked key or all; "
                        "--title heads the sheet");
}

}  // namespace
}  // namespace zanbar::cli
