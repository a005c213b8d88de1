// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ui/run_check.h"

#include <iostream>
#include <streambuf>
#include <string>

#include "check/core/line_parser.h"
#include "check/core/reasons.h"
#include "check/core/working_checker.h"
#include "entry/core/printable_text.h"
#include "sections/common/core/headless_section.h"
#include "sections/section_table.h"

namespace zanbar::cli {

// Returns false only when the input is already at its end, so a last line without LF still counts
// and an empty line comes back as true with `line` empty.
bool ReadWorkingLine(std::streambuf& in, std::string& line) {
  line.clear();
  bool cut = false;
  int byte = in.sbumpc();
  if (byte == std::char_traits<char>::eof()) return false;
  for (; byte != std::char_traits<char>::eof() && byte != '\n'; byte = in.sbumpc()) {
    // The size may grow to kLongestLine + 1. Further bytes are read but dropped, so the next call
    // starts at the next line.
    if (line.size() <= check::kLongestLine)
      line.push_back(static_cast<char>(byte));
    else
      cut = true;
  }
  // In a cut line the last kept byte is not the line's end: dropping a CR there would shorten it
  // to kLongestLine and hide the excess from the checker.
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void PrintVerdict(const check::Verdict& verdict) {
  std::cout << check::MarkSymbol(verdict.mark);
  if (!verdict.reason.empty() && verdict.mark != check::Mark::Rounded)
    std::cout << ' ' << entry::PrintableLines(verdict.reason);
  if (!verdict.note.empty()) std::cout << ' ' << entry::PrintableLines(verdict.note);
  std::cout << '\n' << std::flush;
}

int RunCheck(const Request& request) {
  const auto problem =
      sections::CheckProblemOf(*sections::FindSection(request.section), request.values);
  // Boxes that leave nothing to judge end here too, before any of stdin is read.
  if (!problem.error.empty() || !problem.judge) {
    std::cerr << entry::PrintableLines(problem.error) << '\n';
    return 2;
  }
  check::WorkingChecker checker(problem);
  for (std::string line; ReadWorkingLine(*std::cin.rdbuf(), line);)
    PrintVerdict(checker.CheckNext(line));
  // The closing line says whether the working reached the answer, and so does the status.
  std::cout << checker.Closing() << '\n';
  return checker.Finished() ? 0 : 1;
}

}  // namespace zanbar::cli
