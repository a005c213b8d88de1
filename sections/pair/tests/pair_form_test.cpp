// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/section_window.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_key_filter.h"
#include "sections/pair/core/pair_preview.h"

namespace zanbar::sections::pair {
namespace {

using Window = testing::SectionWindow<PairForm>;

// Tests the preview and the key filter as plain functions, then the form through a window that
// joins it to a model and fake ports. Each test that needs a window builds its own, so no text or
// log carries over from one to the next.
TEST(PairPreview, StartsWithALineFeedAndJoinsTheRawTexts) {
  struct Case {
    const char *x, *y, *expected;
  };
  // The space is a box still blank, the empty text a cleared one, and the letter shows that
  // nothing is checked as a number.
  const Case cases[] = {
      {"3", "-2", "\n(3،-2)"}, {"3", " ", "\n(3، )"},     {"", "", "\n(،)"},
      {" ", " ", "\n( ، )"},   {"س", "1.5", "\n(س،1.5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "|" + c.y);
    EXPECT_EQ(Preview(c.x, c.y), c.expected);
  }
}

TEST(PairKeyFilter, DropsPrintableAsciiButDigitsMinusAndPoint) {
  struct Case {
    char32_t key;
    bool passes;
  };
  // The edges count most: "!" (33) and "~" (126) are the first and last codes that can be dropped,
  // while space (32) and delete (127) just outside them pass. "/" (47) lies right below "0".
  const Case cases[] = {
      {U'a', false},   {U'Z', false}, {U'+', false}, {U'/', false}, {U'!', false}, {U'~', false},
      {U',', false},   {U'@', false}, {U'"', false}, {U'e', false}, {U'0', true},  {U'5', true},
      {U'9', true},    {U'-', true},  {U'.', true},  {U' ', true},  {U'\b', true}, {U'\r', true},
      {U'\x7f', true}, {U'س', true},  {U'٣', true},
  };
  Window window;
  for (const auto& c : cases) {
    // Traced as a number, since control keys such as backspace have no visible form.
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(PassesValueFilter(c.key), c.passes);
    // Both value boxes have to give the filter's own verdict.
    EXPECT_EQ(window.form.AcceptKey(window.model, kCoordinateX, c.key), c.passes);
    EXPECT_EQ(window.form.AcceptKey(window.model, kCoordinateY, c.key), c.passes);
  }
}

TEST(PairForm, LoadResetsThePreview) {
  Window window;
  // A text other than the blank mark, so that a load which leaves the box alone fails.
  window.model.SetText(kPreviewBox, "x");
  window.form.Load(window.model, window.fakes.ports);
  EXPECT_EQ(window.Text(kPreviewBox), entry::BlankMark);
}

TEST(PairForm, UnloadGivesTheCommandsBackAndClosesThePictureWindows) {
  Window window;
  window.form.Unload(window.fakes.ports);
  // Compared as a whole list, so the order counts too: moving a line in Unload fails here even
  // when the same commands end up on.
  const std::vector<std::string> expected = {"\"list\" on", "unload pictures", "list on",
                                             "mnusavetext on", "\"copy2\" on"};
  EXPECT_EQ(window.fakes.host.log, expected);
}

TEST(PairForm, BothValueBoxesRewriteThePreview) {
  Window window;
  window.Type(kCoordinateX, "3");
  // Y still holds its blank mark, hence the space after the comma.
  EXPECT_EQ(window.Text(kPreviewBox), "\n(3، )");
  window.Type(kCoordinateY, "-2");
  EXPECT_EQ(window.Text(kPreviewBox), "\n(3،-2)");
  // Each typed box is followed by one change of the preview. A preview that answered its own
  // change would add entries here.
  const std::vector<std::string> changes = {std::string(kCoordinateX), std::string(kPreviewBox),
                                            std::string(kCoordinateY), std::string(kPreviewBox)};
  EXPECT_EQ(window.changes(), changes);
  // Typing alone must not reach the ports; only load, unload and clicks are given them.
  EXPECT_TRUE(window.fakes.Untouched());
}

TEST(PairDesign, ValueBoxesAreCentredInTheWindowsFont) {
  // The boxes' own size of 0 below defers to this one, so they show at 12 points.
  EXPECT_EQ(EntryDesign().font.points, 12);
  for (auto box : {kCoordinateX, kCoordinateY}) {
    SCOPED_TRACE(box);
    const auto* control = entry::FindControl(EntryDesign(), box);
    // Stops the test here, as the next lines dereference the control.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->align, entry::Align::Centre);
    EXPECT_EQ(control->font.points, 0);  // the window's font
  }
}

}  // namespace
}  // namespace zanbar::sections::pair
