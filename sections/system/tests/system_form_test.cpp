// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/section_window.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_preview.h"

namespace zanbar::sections::system {
namespace {

using Window = testing::SectionWindow<SystemForm>;

// Searches the window's log of changed boxes, which holds everything since the window was made or
// since the last ForgetChanges.
bool Ran(const Window& window, std::string_view box) {
  return std::find(window.changes().begin(), window.changes().end(), box) != window.changes().end();
}

void ExpectCoefficientsZero(const SectionState& state) {
  for (double value : {state.a1, state.b1, state.c1, state.a2, state.b2, state.c2})
    EXPECT_EQ(value, 0.0);
}

TEST(SystemPreview, JoinsTheRawTextsWithoutSpecialForms) {
  struct Case {
    const char *a, *b, *c, *expected;
  };
  // The rows cover a negative coefficient, zeros and ones that must stay visible, boxes holding a
  // space, text that is no number, and empty boxes.
  const Case cases[] = {
      {"2", "-3", "7", "2س+(-3)ص=7"},       {"1", "1", "0", "1س+(1)ص=0"},
      {"0", "0", "5", "0س+(0)ص=5"},         {"3", " ", " ", "3س+( )ص= "},
      {"2.5abc", "x", "", "2.5abcس+(x)ص="}, {"", "", "", "س+()ص="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b + "|" + c.c);
    EXPECT_EQ(Preview(c.a, c.b, c.c), c.expected);
  }
}

TEST(SystemForm, FreshWindowStartsWithZeroState) {
  Window window;
  const auto& state = window.form.State();
  ExpectCoefficientsZero(state);
  for (float value : {state.xNumerator, state.xDenominator, state.yNumerator, state.yDenominator})
    EXPECT_EQ(value, 0.0f);
}

TEST(SystemForm, EachBoxReadsItsEquationLenientlyAndPreviewsOnlyThatEquation) {
  struct Case {
    std::string_view box;
    const char* text;
    // A pointer to member lets each row name the field its box feeds, so one loop body can check
    // all six.
    double SectionState::*coefficient;
    double expected;
    std::string_view preview;
    const char* firstPreview;
    const char* secondPreview;
  };
  // The number at the start of the text counts and the rest is ignored: "2.5abc" reads as 2.5,
  // "3س" as 3, and "س" as 0. An untouched box holds one space, which is why the expected previews
  // contain spaces.
  const Case cases[] = {
      {kCoefficientA1, "2.5abc", &SectionState::a1, 2.5, kFirstPreviewBox, "2.5abcس+( )ص= ", " "},
      {kCoefficientB1, "-1", &SectionState::b1, -1, kFirstPreviewBox, " س+(-1)ص= ", " "},
      {kCoefficientC1, "س", &SectionState::c1, 0, kFirstPreviewBox, " س+( )ص=س", " "},
      {kCoefficientA2, " 12", &SectionState::a2, 12, kSecondPreviewBox, " ", " 12س+( )ص= "},
      {kCoefficientB2, "-.5", &SectionState::b2, -0.5, kSecondPreviewBox, " ", " س+(-.5)ص= "},
      {kCoefficientC2, "3س", &SectionState::c2, 3, kSecondPreviewBox, " ", " س+( )ص=3س"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + "=" + c.text);
    // A new window for each row keeps one row's text out of the next row's previews.
    Window window;
    window.Type(c.box, c.text);
    EXPECT_EQ(window.form.State().*c.coefficient, c.expected);
    EXPECT_EQ(window.Text(kFirstPreviewBox), c.firstPreview);
    EXPECT_EQ(window.Text(kSecondPreviewBox), c.secondPreview);
    // The whole log is compared, so the test also fixes the order, box first and preview second,
    // and fails if the other equation's preview is written.
    EXPECT_EQ(window.changes(),
              (std::vector<std::string>{std::string(c.box), std::string(c.preview)}));
  }
}

TEST(SystemForm, AnEditRereadsAllThreeCoefficientsOfItsEquation) {
  Window window;
  window.Type(kCoefficientA1, "2");
  window.Type(kCoefficientB1, "1");
  window.Type(kCoefficientA2, "1");
  // Only C1 is typed after this, so a1 can return to 2 only if that edit rereads the A1 box as
  // well.
  window.form.State().a1 = 9;  // as a solve would have stored it
  window.Type(kCoefficientC1, "5");
  const auto& state = window.form.State();
  EXPECT_EQ(state.a1, 2);
  EXPECT_EQ(state.b1, 1);
  EXPECT_EQ(state.c1, 5);
  EXPECT_EQ(state.a2, 1);
  EXPECT_EQ(window.Text(kFirstPreviewBox), "2س+(1)ص=5");
}

// Clearing rereads both equations from the emptied boxes but keeps the intersection of the
// last graphical solution.
TEST(SystemForm, ClearZeroesTheCoefficientsAndKeepsTheIntersection) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  const char* typed[] = {"2", "1", "5", "1", "-1", "1"};
  for (size_t i = 0; i < kCoefficientBoxes.size(); ++i) window.Type(kCoefficientBoxes[i], typed[i]);
  window.model.SetText(kSolutionSetBox, "{(2،  1)}");
  // Set by hand, without running a graphical solution; a clear that reset the intersection would
  // turn this 6 into 0.
  window.form.State().xNumerator = 6;

  window.Click(kClearButton);

  ExpectCoefficientsZero(window.form.State());
  EXPECT_EQ(window.form.State().xNumerator, 6.0f);
}

TEST(SystemForm, ASecondClearRereadsOnlyTheEquationThatWasEdited) {
  Window window;
  // Leaves all six boxes empty, so B1, typed next, is the only one the second clear really
  // changes.
  window.Click(kClearButton);
  window.Type(kCoefficientB1, "4");
  // Planted in the state while the A2 box stays empty: any reread of the second equation would
  // bring it back to 0.
  window.form.State().a2 = 9;
  // Drops the first clear's entries; otherwise Ran would find A2 from that clear and the last
  // check on it would fail.
  window.ForgetChanges();

  window.Click(kClearButton);

  EXPECT_EQ(window.Text(kFirstPreviewBox), "س+()ص=");
  // Empty, not "س+()ص=", because no box of the second equation changed and so nothing rebuilt its
  // preview.
  EXPECT_EQ(window.Text(kSecondPreviewBox), "");
  EXPECT_EQ(window.form.State().b1, 0.0);
  EXPECT_EQ(window.form.State().a2, 9.0);
  EXPECT_FALSE(Ran(window, kCoefficientA2));
  EXPECT_EQ(window.Text(kSolutionSetBox), entry::BlankMark);
}

TEST(SystemDesign, ResultBoxesAreLockedUnderTheirHeading) {
  for (auto box : {kFirstPreviewBox, kSecondPreviewBox, kSolutionSetBox})
    EXPECT_EQ(entry::FindControl(EntryDesign(), box)->kind, entry::ControlKind::LockedBox);
  // The two leading spaces belong to the heading and are compared too.
  EXPECT_EQ(entry::FindControl(EntryDesign(), kSolutionSetHeading)->text, "  مجموعة الحل");
}

}  // namespace
}  // namespace zanbar::sections::system
