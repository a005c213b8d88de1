// SPDX-License-Identifier: GPL-3.0-or-later
// The help page shows one worked example per section; each must be what the program writes.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/tests/zanbar_process.h"

namespace zanbar::cli {
namespace {

using testing::Slurp;
using testing::ZanbarProcess;

class HelpPage : public ZanbarProcess {};

// The texts of the page's solution boxes, in page order, with the few entities it uses.
std::vector<std::string> SolutionBoxes(const std::string& page) {
  const std::regex box(R"(<div class="solution">([^<]*)</div>)");
  std::vector<std::string> boxes;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), box); it != std::sregex_iterator();
       ++it) {
    std::string text = (*it)[1];
    for (const auto& [entity, ch] :
         {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
      for (size_t at; (at = text.find(entity)) != std::string::npos;)
        text.replace(at, entity.size(), ch);
    boxes.push_back(text);
  }
  return boxes;
}

std::string WithoutFinalLineEnds(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST_F(HelpPage, WorkedExamplesAreTheProgramsOwnSolutions) {
  const std::vector<std::vector<std::string>> commands = {
      {"solve", "linear", "2", "3", "11"},
      {"solve", "linear2", "2", "2", "10", "3"},
      {"solve", "system", "0", "2", "6", "4", "0", "2"},
      {"solve", "system", "1", "1", "4", "1", "-1", "2"},
      {"solve", "quadratic", "1", "-5", "6"},
  };
  const auto boxes = SolutionBoxes(Slurp(ZANBAR_ASSETS "/index.htm"));
  ASSERT_EQ(boxes.size(), commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(commands[i][1]);
    const auto run = Zanbar(commands[i]);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(WithoutFinalLineEnds(run.out), WithoutFinalLineEnds(boxes[i]));
  }
}

}  // namespace
}  // namespace zanbar::cli
