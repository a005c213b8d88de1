// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/section_window.h"
#include "sections/system/core/preview.h"
#include "sections/system/core/system_design.h"

namespace zanbar::sections::system {
namespace {

using Window = testing::SectionWindow<SystemForm>;

bool Ran(const Window& window, std::string_view box) {
  return std::find(window.changes().begin(), window.changes().end(), box) != window.changes().end();
}

TEST(FrmTwoPreview, JoinsTheRawTextsWithoutSpecialForms) {
  struct Case {
    const char *a, *b, *c, *expected;
  };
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

TEST(SystemForm, FreshWindowIsBlankMarkedWithZeroState) {
  Window window;
  EXPECT_EQ(window.model.TextBoxes(),
            (std::vector<std::string_view>{"Text9", "Text8", "Text7", "Text1", "Text2", "Text3",
                                           "Text4", "Text6", "Text5"}));
  for (auto box : window.model.TextBoxes()) EXPECT_EQ(window.Text(box), entry::BlankMark);
  EXPECT_TRUE(window.changes().empty());
  const auto& state = window.form.State();
  for (double value : {state.a1, state.b1, state.c1, state.a2, state.b2, state.c2})
    EXPECT_EQ(value, 0.0);
  for (float value : {state.xNumerator, state.xDenominator, state.yNumerator, state.yDenominator})
    EXPECT_EQ(value, 0.0f);
}

TEST(SystemForm, LoadDisablesTheProjectionsAndOffersEveryCommand) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  EXPECT_FALSE(window.model.Enabled("Command3"));
  const std::vector<std::string> expected = {"mnusetb on",    "mnuimage on",  "mnusavetext on",
                                             "mnucls on",     "\"copy1\" on", "\"copy2\" on",
                                             "\"list\" on",   "\"cls\" on",   "\"help\" on",
                                             "\"zanbar\" on", "list on"};
  EXPECT_EQ(window.fakes.host.log, expected);
  EXPECT_TRUE(window.changes().empty());
}

TEST(SystemForm, EachBoxReadsItsEquationLenientlyAndPreviewsOnlyThatEquation) {
  struct Case {
    const char* box;
    const char* text;
    double SectionState::*coefficient;
    double expected;
    const char* preview;
    const char* text7;
    const char* text8;
  };
  const Case cases[] = {
      {"Text1", "2.5abc", &SectionState::a1, 2.5, "Text7", "2.5abcس+( )ص= ", " "},
      {"Text2", "-1", &SectionState::b1, -1, "Text7", " س+(-1)ص= ", " "},
      {"Text3", "س", &SectionState::c1, 0, "Text7", " س+( )ص=س", " "},
      {"Text4", " 12", &SectionState::a2, 12, "Text8", " ", " 12س+( )ص= "},
      {"Text5", "-.5", &SectionState::b2, -0.5, "Text8", " ", " س+(-.5)ص= "},
      {"Text6", "3س", &SectionState::c2, 3, "Text8", " ", " س+( )ص=3س"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + "=" + c.text);
    Window window;
    window.Type(c.box, c.text);
    EXPECT_EQ(window.form.State().*c.coefficient, c.expected);
    EXPECT_EQ(window.Text("Text7"), c.text7);
    EXPECT_EQ(window.Text("Text8"), c.text8);
    EXPECT_EQ(window.changes(), (std::vector<std::string>{c.box, c.preview}));
  }
}

TEST(SystemForm, AnEditRereadsAllThreeCoefficientsOfItsEquation) {
  Window window;
  window.Type("Text1", "2");
  window.Type("Text2", "1");
  window.Type("Text4", "1");
  window.form.State().a1 = 9;  // as a solve would have stored it
  window.Type("Text3", "5");
  const auto& state = window.form.State();
  EXPECT_EQ(state.a1, 2);
  EXPECT_EQ(state.b1, 1);
  EXPECT_EQ(state.c1, 5);
  EXPECT_EQ(state.a2, 1);
  EXPECT_EQ(window.Text("Text7"), "2س+(1)ص=5");
}

TEST(SystemForm, ClearEmptiesInDesignOrderThenBlankMarksTheResult) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  window.fakes.host.log.clear();
  const char* typed[][2] = {{"Text1", "2"}, {"Text2", "1"},  {"Text3", "5"},
                            {"Text4", "1"}, {"Text5", "-1"}, {"Text6", "1"}};
  for (auto [box, text] : typed) window.Type(box, text);
  window.model.SetText("Text9", "{(2،  1)}");
  window.form.State().xNumerator = 6;
  window.ForgetChanges();

  window.Click("Command4");

  const std::vector<std::string> order = {"Text9", "Text8", "Text7", "Text1", "Text7", "Text2",
                                          "Text7", "Text3", "Text7", "Text4", "Text8", "Text6",
                                          "Text8", "Text5", "Text8", "Text9"};
  EXPECT_EQ(window.changes(), order);
  for (auto [box, text] : typed) EXPECT_EQ(window.Text(box), "");
  EXPECT_EQ(window.Text("Text7"), "س+()ص=");
  EXPECT_EQ(window.Text("Text8"), "س+()ص=");
  EXPECT_EQ(window.Text("Text9"), entry::BlankMark);
  const auto& state = window.form.State();
  for (double value : {state.a1, state.b1, state.c1, state.a2, state.b2, state.c2})
    EXPECT_EQ(value, 0.0);
  EXPECT_EQ(state.xNumerator, 6.0f);
  EXPECT_FALSE(window.model.Enabled("Command3"));
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(SystemForm, ASecondClearRereadsOnlyTheEquationThatWasEdited) {
  Window window;
  window.Click("Command4");
  window.Type("Text2", "4");
  window.form.State().a2 = 9;
  window.ForgetChanges();

  window.Click("Command4");

  EXPECT_EQ(window.Text("Text7"), "س+()ص=");
  EXPECT_EQ(window.Text("Text8"), "");
  EXPECT_EQ(window.form.State().b1, 0.0);
  EXPECT_EQ(window.form.State().a2, 9.0);
  EXPECT_FALSE(Ran(window, "Text4"));
  EXPECT_EQ(window.Text("Text9"), entry::BlankMark);
}

TEST(FrmTwoDesign, MatchesTheWindowAsDrawn) {
  testing::ExpectSoundEntryDesign(EntryDesign());
  EXPECT_EQ(EntryDesign().name, "frmtwo");
  EXPECT_EQ(EntryDesign().width, 2730);
  EXPECT_EQ(EntryDesign().height, 6810);
  EXPECT_EQ(EntryDesign().font.family, "Tahoma");
  for (auto box : {"Text7", "Text8", "Text9"})
    EXPECT_EQ(entry::FindControl(EntryDesign(), box)->kind, entry::ControlKind::LockedBox);
  EXPECT_EQ(entry::FindControl(EntryDesign(), "SkinLabel7")->text, "  مجموعة الحل");
}

}  // namespace
}  // namespace zanbar::sections::system
