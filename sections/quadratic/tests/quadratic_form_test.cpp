// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/section_window.h"
#include "sections/quadratic/core/preview.h"
#include "sections/quadratic/core/quadratic_design.h"

namespace zanbar::sections::quadratic {
namespace {

using Window = testing::SectionWindow<QuadraticForm>;

TEST(FrmTrPreview, RulesAgreeExceptForAOfOneWithBOfZero) {
  struct Case {
    const char *a, *b, *c, *ruleA, *ruleB;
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
    EXPECT_EQ(PreviewRuleA(c.a, c.b, c.c), c.ruleA);
    EXPECT_EQ(PreviewRuleB(c.a, c.b, c.c), c.ruleB);
  }
}

TEST(QuadraticForm, FreshWindowIsBlankMarkedAndRunsNoHandler) {
  Window window;
  EXPECT_EQ(window.model.TextBoxes(),
            (std::vector<std::string_view>{"Text4", "Text6", "Text1", "Text2", "Text3"}));
  for (auto box : window.model.TextBoxes()) EXPECT_EQ(window.Text(box), entry::BlankMark);
  EXPECT_TRUE(window.changes().empty());
}

TEST(QuadraticForm, LoadOffersEveryCommandInItsOwnOrder) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  const std::vector<std::string> expected = {"mnusetb on",   "mnuimage on",  "mnusavetext on",
                                             "mnucls on",    "list on",      "\"copy1\" on",
                                             "\"copy2\" on", "\"list\" on",  "\"cls\" on",
                                             "\"help\" on",  "\"zanbar\" on"};
  EXPECT_EQ(window.fakes.host.log, expected);
  EXPECT_TRUE(window.changes().empty());
}

TEST(QuadraticForm, ThePreviewDependsOnWhichBoxChangedLast) {
  Window window;
  window.Type("Text1", "1");
  window.Type("Text3", "7");
  EXPECT_EQ(window.Text("Text6"), "س2+( )س+(7)=0");
  window.Type("Text2", "0");
  EXPECT_EQ(window.Text("Text6"), "1س2+(7)=0");
  window.Type("Text3", "8");
  EXPECT_EQ(window.Text("Text6"), "س2+(0)س+(8)=0");
  window.Type("Text1", "2");
  EXPECT_EQ(window.Text("Text6"), "2س2+(8)=0");
  window.Type("Text4", "{}");
  EXPECT_EQ(window.Text("Text6"), "2س2+(8)=0");
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(QuadraticForm, ClearEmptiesInDesignOrderThenBlankMarksTheResult) {
  Window window;
  window.Type("Text1", "1");
  window.Type("Text2", "0");
  window.Type("Text3", "7");
  window.model.SetText("Text4", "{-2.6، 2.6}");
  window.ForgetChanges();

  window.Click("Command3");

  const std::vector<std::string> order = {"Text4", "Text6", "Text1", "Text6", "Text2",
                                          "Text6", "Text3", "Text6", "Text4"};
  EXPECT_EQ(window.changes(), order);
  for (auto box : {"Text1", "Text2", "Text3"}) EXPECT_EQ(window.Text(box), "");
  EXPECT_EQ(window.Text("Text6"), "س2+()س+()=0");
  EXPECT_EQ(window.Text("Text4"), entry::BlankMark);
  EXPECT_TRUE(window.fakes.Untouched());

  window.ForgetChanges();
  window.Click("Command3");
  EXPECT_EQ(window.changes(), (std::vector<std::string>{"Text4", "Text6", "Text4"}));
  EXPECT_EQ(window.Text("Text6"), "");
  EXPECT_EQ(window.Text("Text4"), entry::BlankMark);
}

TEST(FrmTrDesign, MatchesTheWindowAsDrawn) {
  testing::ExpectSoundEntryDesign(EntryDesign());
  EXPECT_EQ(EntryDesign().name, "frmtr");
  EXPECT_EQ(EntryDesign().width, 2760);
  EXPECT_EQ(EntryDesign().height, 6795);
  EXPECT_EQ(entry::FindControl(EntryDesign(), "Text4")->kind, entry::ControlKind::LockedBox);
  EXPECT_EQ(entry::FindControl(EntryDesign(), "Command1")->text, "الحل البياني");
}

}  // namespace
}  // namespace zanbar::sections::quadratic
