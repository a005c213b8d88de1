#include "cli/core/command_line.h"

#include <array>

namespace zanbar::cli {
namespace {

struct Command {
  Request::Kind kind;
  std::string_view section;
  size_t values;
};

// The sections the command line knows, with the number of box texts each takes.
constexpr std::array kCommands = {
    Command{Request::Kind::Solve, "linear", 3},
    Command{Request::Kind::Graph, "pair", 2},
};

ParseResult Fail(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::string_view UsageText() {
  return "usage:\n"
         "  zanbar                            start the tutor\n"
         "  zanbar solve linear A B C [--save FILE]\n"
         "                                    the one-unknown algebraic solution\n"
         "  zanbar graph pair X Y [-o FILE]   plot the ordered pair (X, Y)\n"
         "  zanbar --help | --version\n"
         "Arguments are the box texts exactly as typed: \" \" is an empty box.\n"
         "solve prints the solution text; graph prints the result box; messages go to\n"
         "stderr. Exit status: 0 done, 1 stopped on a check, 2 usage error.\n"
         "--save writes the solution text file (windows-1256); -o writes the sheet as BMP,\n"
         "or PNG when FILE ends in .png.\n";
}

ParseResult ParseArguments(const std::vector<std::string_view>& arguments) {
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
    return {Request{Request::Kind::Help}, {}};
  if (arguments.size() == 1 && arguments[0] == "--version")
    return {Request{Request::Kind::Version}, {}};
  if (arguments.size() < 2) return Fail("missing command");
  const std::string_view verb = arguments[0];
  const std::string_view section = arguments[1];
  const Command* command = nullptr;
  for (const auto& candidate : kCommands) {
    const bool verbMatches = (verb == "solve" && candidate.kind == Request::Kind::Solve) ||
                             (verb == "graph" && candidate.kind == Request::Kind::Graph);
    if (verbMatches && candidate.section == section) command = &candidate;
  }
  if (!command) return Fail("unknown command: " + std::string(verb) + " " + std::string(section));
  Request request{command->kind, std::string(section)};
  const std::string_view option = command->kind == Request::Kind::Solve ? "--save" : "-o";
  for (size_t i = 2; i < arguments.size(); ++i) {
    if (arguments[i] == option) {
      if (i + 1 >= arguments.size()) return Fail(std::string(option) + " needs a file name");
      auto& target = command->kind == Request::Kind::Solve ? request.save : request.image;
      if (target) return Fail(std::string(option) + " given twice");
      target = std::string(arguments[++i]);
    } else {
      request.values.emplace_back(arguments[i]);
    }
  }
  if (request.values.size() != command->values)
    return Fail(std::string(section) + " takes " + std::to_string(command->values) + " values");
  return {std::move(request), {}};
}

}  // namespace zanbar::cli
