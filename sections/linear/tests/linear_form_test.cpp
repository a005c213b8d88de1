// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_form.h"

#include <gtest/gtest.h>

#include <string>

#include "sections/common/tests/section_window.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_preview.h"

namespace zanbar::sections::linear {
namespace {

using Window = testing::SectionWindow<LinearForm>;

// Preview works on the typed text, not on a number: " 1" keeps its space and its coefficient, and
// " 0" stays as ( 0), where "1" and "0" would be left out. Letters pass through unchanged, so
// previewing needs no valid input.
TEST(LinearPreview, FollowsTheRulesInOrderOnRawTexts) {
  struct Case {
    const char *a, *b, *c, *expected;
  };
  const Case cases[] = {
      {"2", "-3", "6", "2س+(-3)=6"}, {"1", "3", "5", "س+(3)=5"},    {"2", "0", "6", "2س=6"},
      {"1", "0", "4", "س+(0)=4"},  // a of 1 wins over b of 0
      {" 1", "3", "5", " 1س+(3)=5"}, {"2", " 0", "6", "2س+( 0)=6"}, {" 2", " ", " ", " 2س+( )= "},
      {"", "", "", "س+()="},         {"x", "y", "z", "xس+(y)=z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b + "|" + c.c);
    EXPECT_EQ(Preview(c.a, c.b, c.c), c.expected);
  }
}

// The first expectation shows that b and c start as one space, not as empty text. The last step
// types a = 1 while b is still "0": the term (0) returns, because the a = 1 rule is tried before
// the b = 0 rule.
TEST(LinearForm, EveryCoefficientBoxRewritesThePreview) {
  Window window;
  window.Type(kCoefficientA, " 2");
  EXPECT_EQ(window.Text(kPreviewBox), " 2س+( )= ");
  window.Type(kCoefficientC, "6");
  EXPECT_EQ(window.Text(kPreviewBox), " 2س+( )=6");
  window.Type(kCoefficientB, "0");
  EXPECT_EQ(window.Text(kPreviewBox), " 2س=6");
  window.Type(kCoefficientA, "1");
  EXPECT_EQ(window.Text(kPreviewBox), "س+(0)=6");
  // Typing alone must not reach the messages, the sheet or the solution window.
  EXPECT_TRUE(window.fakes.Untouched());
}

// ASSERT_NE ends the test on a missing control, before the pointer is read.
TEST(LinearDesign, PreviewAndHeadingAsDrawn) {
  const auto* preview = entry::FindControl(EntryDesign(), kPreviewBox);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->kind, entry::ControlKind::LockedBox);
  EXPECT_EQ(preview->font.family, "Traditional Arabic");
  const auto* heading = entry::FindControl(EntryDesign(), kHeadingLabel);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text, " تكوين المعادلة");
}

}  // namespace
}  // namespace zanbar::sections::linear
