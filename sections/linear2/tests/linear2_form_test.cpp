// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/section_window.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/preview.h"

namespace zanbar::sections::linear2 {
namespace {

using Window = testing::SectionWindow<Linear2Form>;

TEST(FrmOne2Preview, FollowsTheRulesInOrderOnRawTexts) {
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

TEST(Linear2Form, FreshWindowIsBlankMarkedAndRunsNoHandler) {
  Window window;
  EXPECT_EQ(window.model.TextBoxes(),
            (std::vector<std::string_view>{"Text6", "Text1", "Text2", "Text3", "Text4"}));
  for (auto box : window.model.TextBoxes()) EXPECT_EQ(window.Text(box), entry::BlankMark);
  EXPECT_TRUE(window.changes().empty());
}

TEST(Linear2Form, LoadDisablesTheProjectionsAndOffersEveryCommand) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  EXPECT_FALSE(window.model.Enabled("Command3"));
  const std::vector<std::string> expected = {"mnusetb on",    "mnuimage on",  "mnusavetext on",
                                             "mnucls on",     "\"copy1\" on", "\"copy2\" on",
                                             "\"list\" on",   "\"cls\" on",   "\"help\" on",
                                             "\"zanbar\" on", "list on"};
  EXPECT_EQ(window.fakes.host.log, expected);
  EXPECT_TRUE(window.changes().empty());
  EXPECT_EQ(window.Text("Text6"), entry::BlankMark);
}

TEST(Linear2Form, CoefficientBoxesRewriteThePreviewAndTheAssumedXDoesNot) {
  Window window;
  window.Type("Text1", "2");
  EXPECT_EQ(window.Text("Text6"), "2س+( )ص= ");
  window.Type("Text4", "3");
  EXPECT_EQ(window.Text("Text6"), "2س+( )ص= ");
  window.Type("Text2", "0");
  window.Type("Text3", "8");
  EXPECT_EQ(window.Text("Text6"), "2س=8");
  window.Type("Text1", "0");
  EXPECT_EQ(window.Text("Text6"), "0ص=8");
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(Linear2Form, AHiddenPreviewIsStillRebuiltAndClearingDoesNotShowIt) {
  Window window;
  window.model.SetVisible("Text6", false);
  window.Type("Text1", "0");
  EXPECT_EQ(window.Text("Text6"), " ص= ");
  window.Click("Command4");
  EXPECT_FALSE(window.model.Visible("Text6"));
  EXPECT_EQ(window.Text("Text6"), "س+()ص=");
}

TEST(Linear2Form, ClearEmptiesInDesignOrderAndLeavesTheProjectionsButton) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  window.fakes.host.log.clear();
  window.Type("Text1", "2");
  window.Type("Text2", "3");
  window.Type("Text3", "6");
  window.Type("Text4", "1");
  window.ForgetChanges();

  window.Click("Command4");

  const std::vector<std::string> order = {"Text6", "Text1", "Text6", "Text2",
                                          "Text6", "Text3", "Text6", "Text4"};
  EXPECT_EQ(window.changes(), order);
  for (auto box : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_EQ(window.Text(box), "");
  EXPECT_EQ(window.Text("Text6"), "س+()ص=");
  EXPECT_FALSE(window.model.Enabled("Command3"));
  EXPECT_TRUE(window.fakes.Untouched());

  window.ForgetChanges();
  window.Click("Command4");
  EXPECT_EQ(window.changes(), std::vector<std::string>{"Text6"});
  EXPECT_EQ(window.Text("Text6"), "");
}

TEST(Linear2Form, NoBoxFiltersKeys) {
  Window window;
  for (auto box : {"Text1", "Text2", "Text3", "Text4"})
    for (char32_t key : {U'a', U'5', U'+', U' ', U'\b', U'س'}) {
      SCOPED_TRACE(std::string(box) + " " + std::to_string(static_cast<int>(key)));
      EXPECT_TRUE(window.form.AcceptKey(window.model, box, key));
    }
}

TEST(FrmOne2Design, MatchesTheWindowAsDrawn) {
  testing::ExpectSoundEntryDesign(EntryDesign());
  EXPECT_EQ(EntryDesign().name, "frmone2");
  EXPECT_EQ(EntryDesign().width, 2760);
  EXPECT_EQ(EntryDesign().height, 6780);
  EXPECT_EQ(EntryDesign().font.family, "Arial");
  for (auto label : {"Label7", "Label10"}) {
    const auto* control = entry::FindControl(EntryDesign(), label);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, entry::ControlKind::Label);
    EXPECT_EQ(control->text, "");
  }
  EXPECT_EQ(entry::FindControl(EntryDesign(), "Label7")->foreground, (entry::Rgb{0, 128, 0}));
}

}  // namespace
}  // namespace zanbar::sections::linear2
