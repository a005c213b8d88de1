/*
 * Checks the one-unknown window without a screen: the preview rules first on raw strings, then the
 * handlers through a window whose model calls them on each change. The change log and the
 * recording ports show the order of events as well as the final texts, and the last test pins
 * parts of the design.
 */
#include "sections/one/core/frm_one.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/one/core/frm_one_design.h"
#include "sections/one/core/preview.h"
#include "sections/one/tests/design_checks.h"
#include "sections/one/tests/section_window.h"

namespace zanbar::sections::one {
namespace {

using Window = testing::SectionWindow<FrmOne>;

// Texts are compared exactly, not as numbers: "1" drops the coefficient, but " 1" keeps it, and "
// 0" does not drop the b term as "0" does.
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

// The initial blanks come from the design and raise no change, so the preview has not been
// composed yet.
TEST(FrmOne, FreshWindowIsBlankMarkedAndRunsNoHandler) {
  Window w;
  for (auto box : {"Text1", "Text2", "Text3", "Text6"}) EXPECT_EQ(w.Text(box), entry::BlankMark);
  EXPECT_EQ(w.model.TextBoxes(),
            (std::vector<std::string_view>{"Text6", "Text3", "Text2", "Text1"}));
  EXPECT_TRUE(w.changes.empty());
}

// Boxes not yet typed into still hold a blank, hence "( )= " in the first preview. The last step
// has a = 1 and b = 0 together, where the rule for a wins.
TEST(FrmOne, EveryCoefficientBoxRewritesThePreview) {
  Window w;
  w.Type("Text1", " 2");
  EXPECT_EQ(w.Text("Text6"), " 2س+( )= ");
  w.Type("Text3", "6");
  EXPECT_EQ(w.Text("Text6"), " 2س+( )=6");
  w.Type("Text2", "0");
  EXPECT_EQ(w.Text("Text6"), " 2س=6");
  w.Type("Text1", "1");
  EXPECT_EQ(w.Text("Text6"), "س+(0)=6");
  EXPECT_TRUE(w.fakes.Untouched());
}

// The window helper does not call Load itself, so the test does. Comparing the whole log pins the
// order of the writes too.
TEST(FrmOne, LoadWritesTheSectionsCommandStateAndLeavesTheBoxes) {
  Window w;
  w.form.Load(w.model, w.fakes.ports);
  const std::vector<std::string> expected = {"mnusetb off",  "mnuimage off",   "mnucls off",
                                             "list off",     "mnusavetext on", "\"copy1\" off",
                                             "\"list\" off", "\"cls\" off",    "\"copy2\" on",
                                             "\"help\" on",  "\"zanbar\" on"};
  EXPECT_EQ(w.fakes.host.log, expected);
  EXPECT_TRUE(w.changes.empty());
  EXPECT_EQ(w.Text("Text6"), entry::BlankMark);
}

TEST(FrmOne, ClearEmptiesInDesignOrderAndThePreviewFollows) {
  Window w;
  w.Type("Text1", "2");
  w.Type("Text2", "-3");
  w.Type("Text3", "6");
  // Typing has already logged each box and the preview after it; drop those entries so that only
  // the clearing is compared.
  w.changes.clear();

  w.Click("Command3");

  // The first Text6 is the preview being emptied; each later one is its rewrite after a
  // coefficient box was emptied.
  const std::vector<std::string> order = {"Text6", "Text3", "Text6", "Text2",
                                          "Text6", "Text1", "Text6"};
  EXPECT_EQ(w.changes, order);
  for (auto box : {"Text1", "Text2", "Text3"}) EXPECT_EQ(w.Text(box), "");
  EXPECT_EQ(w.Text("Text6"), "س+()=");
  EXPECT_TRUE(w.fakes.Untouched());

  // Nothing left to change but the preview itself.
  w.changes.clear();
  // The coefficients are already empty and raise no change, so nothing rewrites the preview and it
  // stays empty.
  w.Click("Command3");
  EXPECT_EQ(w.changes, std::vector<std::string>{"Text6"});
  EXPECT_EQ(w.Text("Text6"), "");
}

// A blank differs from an empty text, so even untouched boxes count as changed and the preview is
// composed.
TEST(FrmOne, ClearOnAFreshWindowLeavesThePreviewOfEmptyBoxes) {
  Window w;
  w.Click("Command3");
  EXPECT_EQ(w.Text("Text6"), "س+()=");
}

TEST(FrmOneDesign, MatchesTheWindowAsDrawn) {
  testing::ExpectSoundEntryDesign(Design());
  EXPECT_EQ(Design().name, "frmone");
  EXPECT_EQ(Design().width, 2730);
  EXPECT_EQ(Design().height, 6795);
  const auto* preview = entry::FindControl(Design(), "Text6");
  // Stops the test before a null pointer is dereferenced below.
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->kind, entry::ControlKind::LockedBox);
  EXPECT_EQ(preview->font.family, "Traditional Arabic");
  const auto* heading = entry::FindControl(Design(), "SkinLabel5");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text, " تكوين المعادلة");
}

}  // namespace
}  // namespace zanbar::sections::one
