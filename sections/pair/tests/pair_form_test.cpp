#include "sections/pair/core/pair_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/section_window.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_key_filter.h"
#include "sections/pair/core/preview.h"

namespace zanbar::sections::pair {
namespace {

using Window = testing::SectionWindow<PairForm>;

TEST(FrmShbkaPreview, StartsWithALineFeedAndJoinsTheRawTexts) {
  struct Case {
    const char *x, *y, *expected;
  };
  const Case cases[] = {
      {"3", "-2", "\n(3،-2)"}, {"3", " ", "\n(3، )"},     {"", "", "\n(،)"},
      {" ", " ", "\n( ، )"},   {"س", "1.5", "\n(س،1.5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "|" + c.y);
    EXPECT_EQ(Preview(c.x, c.y), c.expected);
  }
}

TEST(FrmShbkaKeyFilter, DropsPrintableAsciiButDigitsMinusAndPoint) {
  struct Case {
    char32_t key;
    bool passes;
  };
  const Case cases[] = {
      {U'a', false},   {U'Z', false}, {U'+', false}, {U'/', false}, {U'!', false}, {U'~', false},
      {U',', false},   {U'@', false}, {U'"', false}, {U'e', false}, {U'0', true},  {U'5', true},
      {U'9', true},    {U'-', true},  {U'.', true},  {U' ', true},  {U'\b', true}, {U'\r', true},
      {U'\x7f', true}, {U'س', true},  {U'٣', true},
  };
  Window window;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(PassesValueFilter(c.key), c.passes);
    EXPECT_EQ(window.form.AcceptKey(window.model, "Text1", c.key), c.passes);
    EXPECT_EQ(window.form.AcceptKey(window.model, "Text2", c.key), c.passes);
  }
}

TEST(PairForm, FreshWindowIsBlankMarkedAndRunsNoHandler) {
  Window window;
  EXPECT_EQ(window.model.TextBoxes(), (std::vector<std::string_view>{"Text6", "Text2", "Text1"}));
  for (auto box : window.model.TextBoxes()) EXPECT_EQ(window.Text(box), entry::BlankMark);
  EXPECT_TRUE(window.changes().empty());
}

TEST(PairForm, LoadResetsThePreviewAndTakesAwayTheTextCommands) {
  Window window;
  window.model.SetText("Text6", "x");
  window.form.Load(window.model, window.fakes.ports);
  EXPECT_EQ(window.Text("Text6"), entry::BlankMark);
  const std::vector<std::string> expected = {"\"list\" off", "\"copy1\" on", "\"copy2\" off",
                                             "list off", "mnusavetext off"};
  EXPECT_EQ(window.fakes.host.log, expected);
}

TEST(PairForm, UnloadGivesTheCommandsBackAndClosesThePictureWindows) {
  Window window;
  window.form.Unload(window.fakes.ports);
  const std::vector<std::string> expected = {"\"list\" on", "unload pictures", "list on",
                                             "mnusavetext on", "\"copy2\" on"};
  EXPECT_EQ(window.fakes.host.log, expected);
}

TEST(PairForm, BothValueBoxesRewriteThePreview) {
  Window window;
  window.Type("Text1", "3");
  EXPECT_EQ(window.Text("Text6"), "\n(3، )");
  window.Type("Text2", "-2");
  EXPECT_EQ(window.Text("Text6"), "\n(3،-2)");
  EXPECT_EQ(window.changes(), (std::vector<std::string>{"Text1", "Text6", "Text2", "Text6"}));
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(PairForm, ClearEmptiesInDesignOrderAndLeavesTheSheet) {
  Window window;
  window.Type("Text1", "3");
  window.Type("Text2", "-2");
  window.ForgetChanges();

  window.Click("Command3");

  EXPECT_EQ(window.changes(),
            (std::vector<std::string>{"Text6", "Text2", "Text6", "Text1", "Text6"}));
  EXPECT_EQ(window.Text("Text1"), "");
  EXPECT_EQ(window.Text("Text2"), "");
  EXPECT_EQ(window.Text("Text6"), "\n(،)");
  EXPECT_TRUE(window.fakes.Untouched());

  window.ForgetChanges();
  window.Click("Command3");
  EXPECT_EQ(window.changes(), std::vector<std::string>{"Text6"});
  EXPECT_EQ(window.Text("Text6"), "");
}

TEST(FrmShbkaDesign, MatchesTheWindowAsDrawn) {
  testing::ExpectSoundEntryDesign(EntryDesign());
  EXPECT_EQ(EntryDesign().name, "frmshbka");
  EXPECT_EQ(EntryDesign().width, 2730);
  EXPECT_EQ(EntryDesign().height, 6765);
  EXPECT_EQ(EntryDesign().font.family, "Arabic Transparent");
  EXPECT_EQ(EntryDesign().font.points, 12);
  for (auto box : {"Text1", "Text2"}) {
    const auto* control = entry::FindControl(EntryDesign(), box);
    EXPECT_EQ(control->align, entry::Align::Centre);
    EXPECT_EQ(control->font.points, 0);  // the window's font
  }
}

}  // namespace
}  // namespace zanbar::sections::pair
