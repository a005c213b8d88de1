// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ui/run_check.h"

#include <iostream>
#include <string>
#include <vector>

#include "check/core/problem.h"
#include "sections/common/core/headless_section.h"
#include "sections/section_table.h"

namespace zanbar::cli {

int RunCheck(const Request& request) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  const auto report = check::CheckWorking(
      sections::CheckProblemOf(*sections::FindSection(request.section), request.values), lines);
  if (!report.problem.empty()) {
    std::cerr << report.problem << '\n';
    return 2;
  }
  int status = report.finished ? 0 : 1;
  for (const auto& verdict : report.verdicts) {
    std::cout << check::MarkSymbol(verdict.mark);
    if (!verdict.reason.empty() && verdict.mark != check::Mark::Rounded)
      std::cout << ' ' << verdict.reason;
    std::cout << '\n';
    if (verdict.mark == check::Mark::Wrong && status == 0) status = 1;
    if (verdict.mark == check::Mark::Unreadable) status = 2;
  }
  return status;
}

}  // namespace zanbar::cli
