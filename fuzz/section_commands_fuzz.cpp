// SPDX-License-Identifier: GPL-3.0-or-later
// Every solve and graph command, driven as the command line drives it, on any box texts:
// no crash, no undefined behaviour, and nothing drawn off the number line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/core/command_line.h"
#include "entry/core/number_text.h"
#include "fuzz/fuzz_check.h"
#include "graph/core/sheet_ops.h"
#include "sections/common/core/headless_section.h"
#include "sections/section_table.h"

namespace {

using namespace zanbar;

class CountingMessages : public entry::Messages {
 public:
  void ShowMessage(std::string_view) override { ++shown; }
  bool AskYesNo(std::string_view, std::string_view) override {
    ++shown;
    return false;
  }
  int shown = 0;
};

// The commands the command line offers: each section's solve and graph, where it has the button.
struct Command {
  std::string_view verb;
  const sections::Section* section;
};

std::vector<Command> AllCommands() {
  std::vector<Command> commands;
  for (const auto& section : sections::AllSections()) {
    if (!section.solveButton.empty()) commands.push_back({"solve", &section});
    if (!section.graphButton.empty()) commands.push_back({"graph", &section});
  }
  return commands;
}

bool Finite(const graph::SheetOp& op) {
  using namespace graph::sheet_op;
  if (const auto* line = std::get_if<Line>(&op))
    return std::isfinite(line->sx1) && std::isfinite(line->sy1) && std::isfinite(line->sx2) &&
           std::isfinite(line->sy2);
  if (const auto* point = std::get_if<Point>(&op))
    return std::isfinite(point->sx) && std::isfinite(point->sy);
  if (const auto* circle = std::get_if<Circle>(&op))
    return std::isfinite(circle->sx) && std::isfinite(circle->sy) && std::isfinite(circle->radius);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<Command> commands = AllCommands();
  if (size == 0 || commands.empty()) return 0;
  const Command& command = commands[data[0] % commands.size()];
  // The box texts follow, separated by NUL bytes; missing ones are blank, extra ones dropped.
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> arguments{std::string(command.verb),
                                     std::string(command.section->command)};
  size_t start = 0;
  for (size_t i = 0; i < command.section->boxes.size(); ++i) {
    if (start > input.size()) {
      arguments.emplace_back(entry::BlankMark);
      continue;
    }
    const size_t end = std::min(input.find('\0', start), input.size());
    arguments.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const auto parsed = cli::ParseArguments(views);
  // A box text that is the option's own word is read as the option, as on the command line.
  if (!parsed.request) return 0;
  CountingMessages messages;
  graph::SheetRecorder sheet;
  const auto verb = command.verb == "solve" ? sections::Verb::Solve : sections::Verb::Graph;
  const auto outcome =
      sections::RunSectionCommand(*command.section, verb, parsed.request->values, messages, sheet);
  for (const auto& op : sheet.ops) FUZZ_REQUIRE(Finite(op));
  if (!outcome.completed) FUZZ_REQUIRE(messages.shown > 0);
  return 0;
}
