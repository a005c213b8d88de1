// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/section_window.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/preview.h"

namespace zanbar::sections::linear {
namespace {

using Window = testing::SectionWindow<LinearForm>;

TEST(FrmOnePreview, FollowsTheRulesInOrderOnRawTexts) {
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

TEST(LinearForm, FreshWindowIsBlankMarkedAndRunsNoHandler) {
  Window window;
  for (auto box : {"Text1", "Text2", "Text3", "Text6"})
    EXPECT_EQ(window.Text(box), entry::BlankMark);
  EXPECT_EQ(window.model.TextBoxes(),
            (std::vector<std::string_view>{"Text6", "Text3", "Text2", "Text1"}));
  EXPECT_TRUE(window.changes().empty());
}

TEST(LinearForm, EveryCoefficientBoxRewritesThePreview) {
  Window window;
  window.Type("Text1", " 2");
  EXPECT_EQ(window.Text("Text6"), " 2س+( )= ");
  window.Type("Text3", "6");
  EXPECT_EQ(window.Text("Text6"), " 2س+( )=6");
  window.Type("Text2", "0");
  EXPECT_EQ(window.Text("Text6"), " 2س=6");
  window.Type("Text1", "1");
  EXPECT_EQ(window.Text("Text6"), "س+(0)=6");
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(LinearForm, LoadWritesTheSectionsCommandStateAndLeavesTheBoxes) {
  Window window;
  window.form.Load(window.model, window.fakes.ports);
  const std::vector<std::string> expected = {"mnusetb off",  "mnuimage off",   "mnucls off",
                                             "list off",     "mnusavetext on", "\"copy1\" off",
                                             "\"list\" off", "\"cls\" off",    "\"copy2\" on",
                                             "\"help\" on",  "\"zanbar\" on"};
  EXPECT_EQ(window.fakes.host.log, expected);
  EXPECT_TRUE(window.changes().empty());
  EXPECT_EQ(window.Text("Text6"), entry::BlankMark);
}

TEST(LinearForm, ClearEmptiesInDesignOrderAndThePreviewFollows) {
  Window window;
  window.Type("Text1", "2");
  window.Type("Text2", "-3");
  window.Type("Text3", "6");
  window.ForgetChanges();

  window.Click("Command3");

  const std::vector<std::string> order = {"Text6", "Text3", "Text6", "Text2",
                                          "Text6", "Text1", "Text6"};
  EXPECT_EQ(window.changes(), order);
  for (auto box : {"Text1", "Text2", "Text3"}) EXPECT_EQ(window.Text(box), "");
  EXPECT_EQ(window.Text("Text6"), "س+()=");
  EXPECT_TRUE(window.fakes.Untouched());

  // Nothing left to change but the preview itself.
  window.ForgetChanges();
  window.Click("Command3");
  EXPECT_EQ(window.changes(), std::vector<std::string>{"Text6"});
  EXPECT_EQ(window.Text("Text6"), "");
}

TEST(LinearForm, ClearOnAFreshWindowLeavesThePreviewOfEmptyBoxes) {
  Window window;
  window.Click("Command3");
  EXPECT_EQ(window.Text("Text6"), "س+()=");
}

TEST(FrmOneDesign, MatchesTheWindowAsDrawn) {
  testing::ExpectSoundEntryDesign(EntryDesign());
  EXPECT_EQ(EntryDesign().name, "frmone");
  EXPECT_EQ(EntryDesign().width, 2730);
  EXPECT_EQ(EntryDesign().height, 6795);
  const auto* preview = entry::FindControl(EntryDesign(), "Text6");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->kind, entry::ControlKind::LockedBox);
  EXPECT_EQ(preview->font.family, "Traditional Arabic");
  const auto* heading = entry::FindControl(EntryDesign(), "SkinLabel5");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text, " تكوين المعادلة");
}

}  // namespace
}  // namespace zanbar::sections::linear
