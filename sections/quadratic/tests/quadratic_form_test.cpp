// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_form.h"

#include <gtest/gtest.h>

#include <string>

#include "sections/common/tests/section_window.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_preview.h"

namespace zanbar::sections::quadratic {
namespace {

using Window = testing::SectionWindow<QuadraticForm>;

// Checks the equation preview on two levels. A table first runs both string functions on the same
// raw texts; then one window is typed into box by box, and the preview is read after the changes,
// so each step there builds on the texts typed before it. A last test looks up the result box and
// the graph button in the design.
TEST(QuadraticPreview, RulesAgreeExceptForAOfOneWithBOfZero) {
  struct Case {
    const char *a, *b, *c, *afterAOrB, *afterC;
  };
  const Case cases[] = {
      {"2", "-3", "1", "2س2+(-3)س+(1)=0", "2س2+(-3)س+(1)=0"},
      {"1", "4", "-5", "س2+(4)س+(-5)=0", "س2+(4)س+(-5)=0"},
      {"3", "1", "2", "3س2+س+(2)=0", "3س2+س+(2)=0"},
      {"3", "0", "-12", "3س2+(-12)=0", "3س2+(-12)=0"},
      {"1", "1", "5", "س2+(1)س+(5)=0", "س2+(1)س+(5)=0"},  // a of 1 is tested first
      {"1", "0", "7", "1س2+(7)=0", "س2+(0)س+(7)=0"},
      {"2", " ", " ", "2س2+( )س+( )=0", "2س2+( )س+( )=0"},
      {"3", " 0", "2", "3س2+( 0)س+(2)=0", "3س2+( 0)س+(2)=0"},
      {" 1", "1.0", "2", " 1س2+(1.0)س+(2)=0", " 1س2+(1.0)س+(2)=0"},
      {"", "", "", "س2+()س+()=0", "س2+()س+()=0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b + "|" + c.c);
    EXPECT_EQ(PreviewZeroBFirst(c.a, c.b, c.c), c.afterAOrB);
    EXPECT_EQ(PreviewOneAFirst(c.a, c.b, c.c), c.afterC);
  }
}

TEST(QuadraticForm, ThePreviewDependsOnWhichBoxChangedLast) {
  Window window;
  window.Type(kCoefficientA, "1");
  window.Type(kCoefficientC, "7");
  // Nothing has been typed for b yet, so its brackets hold the blank the box starts with.
  EXPECT_EQ(window.Text(kPreviewBox), "س2+( )س+(7)=0");
  window.Type(kCoefficientB, "0");
  EXPECT_EQ(window.Text(kPreviewBox), "1س2+(7)=0");
  window.Type(kCoefficientC, "8");
  // Only c changed, yet the x term is back: after c, an a of "1" is tested before a b of "0".
  EXPECT_EQ(window.Text(kPreviewBox), "س2+(0)س+(8)=0");
  window.Type(kCoefficientA, "2");
  EXPECT_EQ(window.Text(kPreviewBox), "2س2+(8)=0");
  // The result box is no coefficient, so a change there must leave the preview as it was.
  window.Type(kResultBox, "{}");
  EXPECT_EQ(window.Text(kPreviewBox), "2س2+(8)=0");
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(QuadraticDesign, ResultBoxAndGraphButtonAsDrawn) {
  EXPECT_EQ(entry::FindControl(EntryDesign(), kResultBox)->kind, entry::ControlKind::LockedBox);
  EXPECT_EQ(entry::FindControl(EntryDesign(), kGraphButton)->text, "الحل البياني");
}

}  // namespace
}  // namespace zanbar::sections::quadratic
