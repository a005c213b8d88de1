// SPDX-License-Identifier: GPL-3.0-or-later
// A class's list of names from a text file or a spreadsheet's CSV.
#include <gtest/gtest.h>

#include "progress/core/class_view.h"

namespace zanbar::progress {
namespace {

TEST(NamesInList, ANameALineOrTheFirstCsvField) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
    size_t problems = 0;
  };
  const std::string longName(kLongestName + 1, 'a');
  const Case cases[] = {
      {"ليلى\nعمر\n", {"ليلى", "عمر"}},
      // Notepad's: a byte order mark, CR LF, no last newline.
      {"\xEF\xBB\xBFليلى\r\nعمر", {"ليلى", "عمر"}},
      {"الاسم,العمر\nليلى,9\n\"عمر, الصغير\",8\n\"سارة \"\"سوسو\"\"\",9\n",
       {"ليلى", "عمر, الصغير", "سارة \"سوسو\""}},
      {"  ليلى  \n\n# the first row\n\t\nليلى\nهدى\n", {"ليلى", "هدى"}},
      {"", {}},
      {",\n\"\"\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> problems;
    EXPECT_EQ(NamesInList(c.text, problems), c.names);
    EXPECT_EQ(problems.size(), c.problems);
  }
  std::vector<std::string> problems;
  EXPECT_EQ(NamesInList("ليلى\n" + longName + "\nعمر\n", problems),
            (std::vector<std::string>{"ليلى", "عمر"}));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("السطر 2"), std::string::npos);
}

}  // namespace
}  // namespace zanbar::progress
