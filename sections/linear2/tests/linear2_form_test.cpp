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
  Window w;
  EXPECT_EQ(w.model.TextBoxes(),
            (std::vector<std::string_view>{"Text6", "Text1", "Text2", "Text3", "Text4"}));
  for (auto box : w.model.TextBoxes()) EXPECT_EQ(w.Text(box), entry::BlankMark);
  EXPECT_TRUE(w.changes().empty());
}

TEST(Linear2Form, LoadDisablesTheProjectionsAndOffersEveryCommand) {
  Window w;
  w.form.Load(w.model, w.fakes.ports);
  EXPECT_FALSE(w.model.Enabled("Command3"));
  const std::vector<std::string> expected = {"mnusetb on",    "mnuimage on",  "mnusavetext on",
                                             "mnucls on",     "\"copy1\" on", "\"copy2\" on",
                                             "\"list\" on",   "\"cls\" on",   "\"help\" on",
                                             "\"zanbar\" on", "list on"};
  EXPECT_EQ(w.fakes.host.log, expected);
  EXPECT_TRUE(w.changes().empty());
  EXPECT_EQ(w.Text("Text6"), entry::BlankMark);
}

TEST(Linear2Form, CoefficientBoxesRewriteThePreviewAndTheAssumedXDoesNot) {
  Window w;
  w.Type("Text1", "2");
  EXPECT_EQ(w.Text("Text6"), "2س+( )ص= ");
  w.Type("Text4", "3");
  EXPECT_EQ(w.Text("Text6"), "2س+( )ص= ");
  w.Type("Text2", "0");
  w.Type("Text3", "8");
  EXPECT_EQ(w.Text("Text6"), "2س=8");
  w.Type("Text1", "0");
  EXPECT_EQ(w.Text("Text6"), "0ص=8");
  EXPECT_TRUE(w.fakes.Untouched());
}

TEST(Linear2Form, AHiddenPreviewIsStillRebuiltAndClearingDoesNotShowIt) {
  Window w;
  w.model.SetVisible("Text6", false);
  w.Type("Text1", "0");
  EXPECT_EQ(w.Text("Text6"), " ص= ");
  w.Click("Command4");
  EXPECT_FALSE(w.model.Visible("Text6"));
  EXPECT_EQ(w.Text("Text6"), "س+()ص=");
}

TEST(Linear2Form, ClearEmptiesInDesignOrderAndLeavesTheProjectionsButton) {
  Window w;
  w.form.Load(w.model, w.fakes.ports);
  w.fakes.host.log.clear();
  w.Type("Text1", "2");
  w.Type("Text2", "3");
  w.Type("Text3", "6");
  w.Type("Text4", "1");
  w.window.ForgetChanges();

  w.Click("Command4");

  const std::vector<std::string> order = {"Text6", "Text1", "Text6", "Text2",
                                          "Text6", "Text3", "Text6", "Text4"};
  EXPECT_EQ(w.changes(), order);
  for (auto box : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_EQ(w.Text(box), "");
  EXPECT_EQ(w.Text("Text6"), "س+()ص=");
  EXPECT_FALSE(w.model.Enabled("Command3"));
  EXPECT_TRUE(w.fakes.Untouched());

  w.window.ForgetChanges();
  w.Click("Command4");
  EXPECT_EQ(w.changes(), std::vector<std::string>{"Text6"});
  EXPECT_EQ(w.Text("Text6"), "");
}

TEST(Linear2Form, NoBoxFiltersKeys) {
  Window w;
  for (auto box : {"Text1", "Text2", "Text3", "Text4"})
    for (char32_t key : {U'a', U'5', U'+', U' ', U'\b', U'س'}) {
      SCOPED_TRACE(std::string(box) + " " + std::to_string(static_cast<int>(key)));
      EXPECT_TRUE(w.form.AcceptKey(w.model, box, key));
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
