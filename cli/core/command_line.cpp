// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/core/command_line.h"

#include <algorithm>

#include "sections/section_table.h"
#include "worksheet/core/worksheet_levels.h"
#include "worksheet/core/worksheet_sheet.h"

namespace zanbar::cli {
namespace {

// Turns the program's arguments into a Request, or into a message saying why they are not one, and
// builds the usage text. ParseArguments picks a parser by the first word, and by the second for
// the longer progress commands; solve and graph it reads itself. A parser fills a Request step by
// step and leaves through Fail at the first mismatch, so a result holds either a request or an
// error. The section table decides which commands a section offers, and the usage text is drawn
// from the same table, so the two agree.
ParseResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// A name with something before its ending: FILE.csv or FILE.ods.
bool IsClassExport(std::string_view path) {
  // The size test refuses a bare ".csv", which is four characters, while "a.csv" passes. The
  // endings are matched in lower case only.
  return path.size() > 4 && (path.ends_with(".csv") || path.ends_with(".ods"));
}

// Where a command's summary starts on its line, or on the next when the command is longer; the
// worksheet's summary lines are this wide after it.
constexpr size_t kSummaryColumn = 36;
// With the 36 columns of indent, a wrapped line is at most 86 wide unless a single word is longer
// than 50.
constexpr size_t kWorksheetSummaryWidth = 50;

// The section's button for the verb; empty when the section does not offer it.
std::string_view ButtonFor(const sections::Section& section, Request::Kind kind) {
  // Any kind but Solve gets the graph button, so the caller must rule out other kinds first.
  return kind == Request::Kind::Solve ? section.solveButton : section.graphButton;
}

void AddUsageLine(std::string& usage, std::string_view verb, const sections::Section& section,
                  std::string_view option, std::string_view summary) {
  std::string line = "  zanbar " + std::string(verb) + " " + std::string(section.command) + " " +
                     std::string(section.valueNames) + " [" + std::string(option) + " FILE]";
  // A command of up to 34 characters is padded to column 36, which leaves at least two spaces
  // before the summary. From 35 on, the summary moves to the next line at the same column.
  if (line.size() + 1 < kSummaryColumn) {
    line.resize(kSummaryColumn, ' ');
  } else {
    line += "\n" + std::string(kSummaryColumn, ' ');
  }
  usage += line + std::string(summary) + "\n";
}

// The words in lines of at most `width`, each after the summary column's indent.
std::string InSummaryColumn(std::string_view words, size_t width) {
  // Fills each line with as many words as fit. With a width of 10, "one two three four" gives "one
  // two", since adding "three" would make 13, and then "three four", which is exactly 10. Lengths
  // are in bytes, so a word outside ASCII counts for more than it shows.
  std::string lines, line;
  const auto endLine = [&] {
    lines += std::string(kSummaryColumn, ' ') + line + "\n";
    line.clear();
  };
  for (size_t start = 0; start < words.size();) {
    // For the last word find returns npos; the min turns that into the end of the text, so the
    // word's length is right and the loop stops after it.
    const size_t end = std::min(words.find(' ', start), words.size());
    const std::string_view word = words.substr(start, end - start);
    // The test for an empty line lets a word wider than the limit stand on its own line, with no
    // blank line before it.
    if (!line.empty() && line.size() + 1 + word.size() > width) endLine();
    line += (line.empty() ? "" : " ") + std::string(word);
    start = end + 1;
  }
  // The loop ends a line only when another word does not fit, so the last one is still waiting
  // here.
  if (!line.empty()) endLine();
  return lines;
}

std::string MakeUsageText() {
  std::string usage =
      "usage:\n"
      "  zanbar                            start the tutor\n";
  // Solve and graph lines are listed under the same condition ParseArguments sets, a button text
  // that is not empty. All solve lines come before the graph lines.
  for (const auto& section : sections::AllSections())
    if (!section.solveButton.empty())
      AddUsageLine(usage, "solve", section, "--save", section.solveSummary);
  for (const auto& section : sections::AllSections())
    if (!section.graphButton.empty())
      AddUsageLine(usage, "graph", section, "-o", section.graphSummary);
  // Joins the commands of the sections that pass the test, in table order, as in "linear|system".
  const auto commandsWhere = [](auto offers) {
    std::string words;
    for (const auto& section : sections::AllSections()) {
      if (!offers(section)) continue;
      if (!words.empty()) words += '|';
      words += section.command;
    }
    return words;
  };
  // The same condition as in ParseCheck, so a section named here is one that check accepts.
  const std::string checked = commandsWhere(
      [](const sections::Section& section) { return section.checkProblem != nullptr; });
  usage += "  zanbar check " + checked + " BOXES\n";
  const std::string exercised =
      commandsWhere([](const sections::Section& section) { return section.exercises != nullptr; });
  // The indents inside these literals are typed by hand to match kSummaryColumn; a change to the
  // constant would move the generated lines but not these.
  usage +=
      "                                    check the working read from stdin, a line each:\n"
      "                                    ✓ ≈ – ✗ or ؟ (unreadable) and why, then a closing\n"
      "                                    line; exit 0 when the answer is reached, 1 not\n"
      "                                    yet, 2 for a usage error\n"
      "  zanbar worksheet " +
      exercised +
      "[,...]\n"
      "                 [--level " +
      worksheet::LevelNumbers() + "] [--count N] [--seed S] [--versions V]\n" +
      "                 [--part P] [--title T] -o FILE.odt|FILE.pdf\n" +
      InSummaryColumn("N exercises (1 to 500, 10 unless given) with their answer key; " +
                          worksheet::LevelSummary() +
                          "; the same seed makes the same worksheet; sections joined by commas "
                          "make one sheet of them all; V versions of the same level share no "
                          "exercise (FILE-A, FILE-B...); --part " +
                          worksheet::kPartWords +
                          ": the pupils' pages, the list of answers, the worked key or all; "
                          "--title heads the sheet",
                      kWorksheetSummaryWidth) +
      "  zanbar worksheet --from LIST [--part P] [--title T] -o FILE.odt|FILE.pdf\n"
      "                                    the exercises of a list, one a line: SECTION BOXES,\n"
      "                                    # comments; bad lines are told on stderr, exit 1\n"
      "  zanbar practice --pupil NAME [SECTION]\n"
      "                                    the pupil's next exercise (of SECTION, or of any),\n"
      "                                    as check takes it; the working read from stdin is\n"
      "                                    judged and stored, then each skill's mastery\n"
      "  zanbar progress --pupil NAME      each skill's mastery; both keep the progress in\n"
      "                                    $ZANBAR_DATA_DIR or ~/.local/share/zanbar, or on the\n"
      "                                    server of [progress] service=NAME in the settings\n"
      "  zanbar progress init --service ADMIN [--database NAME]\n"
      "                                    makes a lab's database on a PostgreSQL server, its\n"
      "                                    schema and the pupils' and teacher's roles, and\n"
      "                                    prints the pg_service.conf lines for the machines\n"
      "  zanbar progress class CLASS --pupil NAME | --from LIST\n"
      "                                    puts the pupil in the class, or every pupil of a\n"
      "                                    list (a name a line, or a CSV's first column)\n"
      "  zanbar progress export [--class NAME] -o FILE.csv|FILE.ods\n"
      "                                    the class view: each pupil's mastery of each skill,\n"
      "                                    who needs help, the slips most of the class made\n"
      "  zanbar --help | --version\n"
      "Arguments are the box texts exactly as typed: \" \" is an empty box.\n"
      "solve prints the solution text; graph prints the result box; messages go to\n"
      "stderr. Exit status: 0 done, 1 stopped on a check, 2 usage error.\n"
      "--save writes the solution text file (windows-1256); -o writes the sheet as BMP,\n"
      "or PNG when FILE ends in .png.\n";
  return usage;
}

// check SECTION BOXES: the section's boxes as typed; the working comes on stdin.
ParseResult ParseCheck(const std::vector<std::string_view>& arguments) {
  // Reading arguments[1] relies on ParseArguments having refused fewer than two arguments.
  const sections::Section* section = sections::FindSection(arguments[1]);
  if (!section || !section->checkProblem)
    return Fail("unknown command: check " + std::string(arguments[1]));
  Request request{Request::Kind::Check, std::string(arguments[1])};
  // Everything after the section is a box text, with no options among them, so "-5" is a value.
  // "check linear 3 1 2" gives the three values 3, 1 and 2; an empty box must still be given, as "
  // ", or the count is short.
  request.values.assign(arguments.begin() + 2, arguments.end());
  if (request.values.size() != section->boxes.size())
    return Fail("check " + request.section + " takes " + std::to_string(section->boxes.size()) +
                " values");
  return {std::move(request), {}};
}

// worksheet SECTION [options] -o FILE, or worksheet --from LIST -o FILE.
ParseResult ParseWorksheet(const std::vector<std::string_view>& arguments) {
  // The subspan drops the word "worksheet"; the rest is parsed by the worksheet code, whose error
  // text is passed on unchanged. The order carries the details, so section and values stay empty.
  auto parsed = worksheet::ParseWorksheetArguments(std::span(arguments).subspan(1));
  if (!parsed.order) return Fail(std::move(parsed.error));
  Request request{Request::Kind::Worksheet};
  request.worksheet = std::move(parsed.order);
  return {std::move(request), {}};
}

// practice --pupil NAME [SECTION], progress --pupil NAME.
ParseResult ParsePupilCommand(const std::vector<std::string_view>& arguments) {
  const bool practice = arguments[0] == "practice";
  Request request{practice ? Request::Kind::Practice : Request::Kind::Progress};
  const size_t most = practice ? 4 : 3;
  // The shortest form has three words: the verb, --pupil and the name. Only practice may have a
  // fourth. The size is tested first, so arguments[1] is read only when it exists.
  if (arguments.size() < 3 || arguments[1] != "--pupil" || arguments.size() > most)
    return Fail(std::string(arguments[0]) + " takes --pupil NAME" + (practice ? " [SECTION]" : ""));
  request.pupil = std::string(arguments[2]);
  // An empty string given as the name still counts as an argument, so the size test above lets it
  // through.
  if (request.pupil.empty()) return Fail("--pupil needs a name");
  // Only practice gets here with four arguments. Without a section, request.section stays empty,
  // which stands for any section.
  if (arguments.size() == 4) {
    const sections::Section* section = sections::FindSection(arguments[3]);
    if (!section || !section->skills)
      return Fail("unknown command: practice " + std::string(arguments[3]));
    request.section = std::string(arguments[3]);
  }
  return {std::move(request), {}};
}

// progress init|class|export: the sub-command's own options, each given once.
ParseResult ParseProgressCommand(const std::vector<std::string_view>& arguments) {
  const std::string_view verb = arguments[1];
  // ParseArguments sends only init, class and export here, so whatever is not one of the first two
  // is export.
  Request request{verb == "init"    ? Request::Kind::ProgressInit
                  : verb == "class" ? Request::Kind::ProgressClass
                                    : Request::Kind::ProgressExport};
  size_t at = 2;
  if (request.kind == Request::Kind::ProgressClass) {
    // Refusing a leading "-" stops "progress class --pupil NAME" from taking "--pupil" as the
    // class.
    if (arguments.size() < 3 || arguments[2].empty() || arguments[2].starts_with("-"))
      return Fail("progress class takes CLASS --pupil NAME or CLASS --from LIST");
    request.className = std::string(arguments[2]);
    at = 3;
  }
  std::vector<std::string_view> seen;
  // Options come in pairs, the name at `at` and its value at `at + 1`. The pointer is aimed at the
  // request's field for that option under this sub-command, and it stays null for an option that
  // belongs to another one.
  for (; at < arguments.size(); at += 2) {
    const std::string_view option = arguments[at];
    std::string* value = nullptr;
    if (request.kind == Request::Kind::ProgressInit && option == "--service")
      value = &request.service;
    if (request.kind == Request::Kind::ProgressInit && option == "--database")
      value = &request.database;
    if (request.kind == Request::Kind::ProgressExport && option == "--class")
      value = &request.className;
    if (request.kind == Request::Kind::ProgressExport && option == "-o") value = &request.output;
    if (request.kind == Request::Kind::ProgressClass && option == "--pupil") value = &request.pupil;
    if (request.kind == Request::Kind::ProgressClass && option == "--from")
      value = &request.nameList;
    if (!value)
      return Fail("unknown option: progress " + std::string(verb) + " " + std::string(option));
    // The fields cannot tell whether an option was given, since database starts out as "zanbar";
    // hence the separate list.
    if (std::find(seen.begin(), seen.end(), option) != seen.end())
      return Fail(std::string(option) + " given twice");
    // Refusing empty values lets the checks after the loop read an empty field as an option not
    // given.
    if (at + 1 >= arguments.size() || arguments[at + 1].empty())
      return Fail(std::string(option) + " needs a value");
    seen.push_back(option);
    *value = std::string(arguments[at + 1]);
  }
  if (request.kind == Request::Kind::ProgressInit && request.service.empty())
    return Fail("progress init takes --service ADMIN");
  // The two sides are equal when both options are missing and also when both are given, so only
  // exactly one of --pupil and --from passes.
  if (request.kind == Request::Kind::ProgressClass &&
      request.pupil.empty() == request.nameList.empty())
    return Fail("progress class takes CLASS --pupil NAME or CLASS --from LIST");
  // A missing -o leaves output empty, which fails this test too, so it needs no check of its own.
  // --class may be left out.
  if (request.kind == Request::Kind::ProgressExport && !IsClassExport(request.output))
    return Fail("لا يصدر الفصل إلا إلى ملف ينتهي بـ .csv أو .ods: " + request.output);
  return {std::move(request), {}};
}

}  // namespace

std::string_view UsageText() {
  // Built on the first call and kept until the program ends, so the returned view stays valid.
  static const std::string usage = MakeUsageText();
  return usage;
}

ParseResult ParseArguments(const std::vector<std::string_view>& arguments) {
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
    return {Request{Request::Kind::Help}, {}};
  if (arguments.size() == 1 && arguments[0] == "--version")
    return {Request{Request::Kind::Version}, {}};
  // Must come before the pupil commands, which also answer to "progress" and would refuse these
  // words for lacking --pupil.
  if (arguments.size() > 1 && arguments[0] == "progress" &&
      (arguments[1] == "init" || arguments[1] == "class" || arguments[1] == "export"))
    return ParseProgressCommand(arguments);
  // Stands before the count below, so that "progress" alone is told about --pupil NAME rather than
  // "missing command".
  if (!arguments.empty() && (arguments[0] == "practice" || arguments[0] == "progress"))
    return ParsePupilCommand(arguments);
  // Also catches an empty argument list. Past this point both the verb and the command can be
  // read.
  if (arguments.size() < 2) return Fail("missing command");
  const std::string_view verb = arguments[0];
  const std::string_view command = arguments[1];
  if (verb == "check") return ParseCheck(arguments);
  if (verb == "worksheet") return ParseWorksheet(arguments);
  // Help serves here as the mark of an unknown verb; a real help request has already returned.
  const auto kind = verb == "solve"   ? Request::Kind::Solve
                    : verb == "graph" ? Request::Kind::Graph
                                      : Request::Kind::Help;
  const sections::Section* section = sections::FindSection(command);
  // The order counts: Help is ruled out before ButtonFor, which would take it for graph, and a
  // null section before it is dereferenced.
  if (kind == Request::Kind::Help || !section || ButtonFor(*section, kind).empty())
    return Fail("unknown command: " + std::string(verb) + " " + std::string(command));
  Request request{kind, std::string(command)};
  const std::string_view option = kind == Request::Kind::Solve ? "--save" : "-o";
  // The option may stand before, between or after the box texts. Anything else is a value, even
  // with a leading minus, so "-5" needs no quoting or escape.
  for (size_t i = 2; i < arguments.size(); ++i) {
    if (arguments[i] == option) {
      if (i + 1 >= arguments.size()) return Fail(std::string(option) + " needs a file name");
      // An optional rather than an empty string records the file, so a second option is noticed
      // whatever the first one's text was.
      auto& target = kind == Request::Kind::Solve ? request.save : request.image;
      if (target) return Fail(std::string(option) + " given twice");
      // Steps over the file name, so that the loop does not count it as a box text.
      target = std::string(arguments[++i]);
    } else {
      request.values.emplace_back(arguments[i]);
    }
  }
  if (request.values.size() != section->boxes.size())
    return Fail(std::string(command) + " takes " + std::to_string(section->boxes.size()) +
                " values");
  return {std::move(request), {}};
}

}  // namespace zanbar::cli
