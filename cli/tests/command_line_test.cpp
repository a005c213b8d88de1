// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/core/command_line.h"

#include <gtest/gtest.h>

namespace zanbar::cli {
namespace {

// Runs ParseArguments over a table of argument lists. A valid list must give the expected kind,
// values and file names; a refused one must give no request and some error text. The program
// itself is not started and no file is written.
TEST(ParseArguments, RequestsAndUsageErrors) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool valid;
    // The defaults let a refused case be written as its arguments and false; the fields from here
    // on are not compared for it.
    Request::Kind kind = Request::Kind::Help;
    std::vector<std::string> values = {};
    std::optional<std::string> save = {};
    std::optional<std::string> image = {};
  };
  // An option between box texts must not disturb their order. The other verb's option counts as
  // two more box texts, so those cases fail on the number of values. "graph linear" has the right
  // number and fails because that section offers no graph.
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
    std::string name;
    // The brackets make empty and blank arguments visible in the trace.
    for (auto argument : c.arguments) name += "[" + std::string(argument) + "]";
    SCOPED_TRACE(name);
    const auto result = ParseArguments(c.arguments);
    // ASSERT stops the test here on a mismatch, so the request is not read below when there is
    // none.
    ASSERT_EQ(result.request.has_value(), c.valid) << result.error;
    if (!c.valid) {
      EXPECT_FALSE(result.error.empty());
      continue;
    }
    EXPECT_EQ(result.request->kind, c.kind);
    EXPECT_EQ(result.request->values, c.values);
    // Both options are compared even when unset, which catches a file name stored in the wrong
    // field.
    EXPECT_EQ(result.request->save, c.save);
    EXPECT_EQ(result.request->image, c.image);
  }
}

}  // namespace
}  // namespace zanbar::cli
