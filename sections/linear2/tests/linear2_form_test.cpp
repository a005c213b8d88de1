// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_form.h"

#include <gtest/gtest.h>

#include <string>

#include "sections/common/tests/section_window.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_preview.h"

namespace zanbar::sections::linear2 {
namespace {

using Window = testing::SectionWindow<Linear2Form>;

// Checks the preview text and the form that keeps it up to date. The first test hands raw texts
// straight to Preview; the next ones type into a fresh window and read the preview box afterwards.
// The last one looks only at the design's controls and needs no window.
TEST(Linear2Preview, FollowsTheRulesInOrderOnRawTexts) {
  struct Case {
    const char *a, *b, *c, *expected;
  };
  const Case cases[] = {
      {"2", "3", "6", "2س+(3)ص=6"},   {"-2", "-5", "1", "-2س+(-5)ص=1"},
      {"0", "4", "8", "4ص=8"},        {"3", "0", "9", "3س=9"},
      {"0", "0", "5", "0ص=5"},  // a of 0 wins over b of 0
      {"1", "-1", "4", "1س+(-1)ص=4"}, {"2", " ", " ", "2س+( )ص= "},
      {" 0", "4", "8", " 0س+(4)ص=8"}, {"0.0", "4", "8", "0.0س+(4)ص=8"},
      {"2", "00", "8", "2س+(00)ص=8"}, {"", "", "", "س+()ص="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b + "|" + c.c);
    EXPECT_EQ(Preview(c.a, c.b, c.c), c.expected);
  }
}

// Boxes not yet typed in hold a single blank, hence the "( )" and the trailing blank after the
// first step.
TEST(Linear2Form, CoefficientBoxesRewriteThePreviewAndTheAssumedXDoesNot) {
  Window window;
  window.Type(kCoefficientA, "2");
  EXPECT_EQ(window.Text(kPreviewBox), "2س+( )ص= ");
  window.Type(kAssumedXBox, "3");
  EXPECT_EQ(window.Text(kPreviewBox), "2س+( )ص= ");
  window.Type(kCoefficientB, "0");
  window.Type(kCoefficientC, "8");
  EXPECT_EQ(window.Text(kPreviewBox), "2س=8");
  window.Type(kCoefficientA, "0");
  // Both a and b are "0" now; the test on a comes first, so the y term stays.
  EXPECT_EQ(window.Text(kPreviewBox), "0ص=8");
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(Linear2Form, AHiddenPreviewIsStillRebuiltAndClearingDoesNotShowIt) {
  Window window;
  window.model.SetVisible(kPreviewBox, false);
  // An a of "0" leaves only b and c, both still a blank: " " + "ص=" + " ".
  window.Type(kCoefficientA, "0");
  EXPECT_EQ(window.Text(kPreviewBox), " ص= ");
  // Clearing empties the boxes instead of putting the blank back, so the rebuilt text has "()" and
  // nothing after the equals sign.
  window.Click(kClearButton);
  EXPECT_FALSE(window.model.Visible(kPreviewBox));
  EXPECT_EQ(window.Text(kPreviewBox), "س+()ص=");
}

TEST(Linear2Form, NoBoxFiltersKeys) {
  Window window;
  for (auto box : {kCoefficientA, kCoefficientB, kCoefficientC, kAssumedXBox})
    for (char32_t key : {U'a', U'5', U'+', U' ', U'\b', U'س'}) {
      SCOPED_TRACE(std::string(box) + " " + std::to_string(static_cast<int>(key)));
      EXPECT_TRUE(window.form.AcceptKey(window.model, box, key));
    }
}

TEST(Linear2Design, NotesAreEmptyLabelsTheFirstGreen) {
  for (auto label : {kAssumedXNote, kSolveNote}) {
    SCOPED_TRACE(label);
    const auto* control = entry::FindControl(EntryDesign(), label);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, entry::ControlKind::Label);
    EXPECT_EQ(control->text, "");
  }
  // The lookup is not checked for null again here; the loop above has already asserted that this
  // label exists.
  EXPECT_EQ(entry::FindControl(EntryDesign(), kAssumedXNote)->foreground, (entry::Rgb{0, 128, 0}));
}

}  // namespace
}  // namespace zanbar::sections::linear2
