// SPDX-License-Identifier: GPL-3.0-or-later
// What every section's entry window does alike, one row per section: a fresh window, its load,
// its clear button and its design. Each section's own test file keeps what only it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/common/tests/section_form_case.h"
#include "sections/section_rows.h"
#include "sections/section_table.h"

namespace zanbar::sections {
namespace {

using entry::BlankMark;
using testing::BoxText;
using testing::Names;
using testing::SectionFormCase;

// The registered cases in the order of the table; a section without one is left out, and
// EverySectionHasACase says so.
const std::vector<SectionFormCase>& Rows() {
  static const std::vector<SectionFormCase> rows = [] {
    std::vector<SectionFormCase> ordered;
    for (const auto& section : AllSections())
      for (const auto& formCase : testing::RegisteredFormCases())
        if (formCase.command == section.command) ordered.push_back(formCase);
    return ordered;
  }();
  return rows;
}

// One case a section, and none for a section the table lacks.
TEST(SectionForms, EverySectionHasACase) {
  std::vector<std::string_view> sections, registered;
  for (const auto& section : AllSections()) sections.push_back(section.command);
  for (const auto& formCase : testing::RegisteredFormCases())
    registered.push_back(formCase.command);
  std::sort(sections.begin(), sections.end());
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(registered, sections);
}

// Each section is found by names and a place of its own: its command word, its window's name,
// its menu item and shortcut, its chooser button and where that button stands.
TEST(SectionForms, EachSectionHasNamesAndAChooserPlaceOfItsOwn) {
  std::set<std::string_view> words, windows, menuItems, shortcuts, chooserButtons;
  std::set<std::pair<ChooserGroup, int>> chooserPlaces;
  for (const auto& section : AllSections()) {
    SCOPED_TRACE(section.command);
    EXPECT_TRUE(words.insert(section.command).second);
    EXPECT_TRUE(windows.insert(section.design().name).second) << section.design().name;
    EXPECT_TRUE(menuItems.insert(section.menuItem).second) << section.menuItem;
    if (!section.menuShortcut.empty()) {
      EXPECT_TRUE(shortcuts.insert(section.menuShortcut).second) << section.menuShortcut;
    }
    EXPECT_TRUE(chooserButtons.insert(section.chooserButton).second) << section.chooserButton;
    EXPECT_TRUE(chooserPlaces.insert({section.group, section.chooserTop}).second)
        << section.chooserTop;
  }
}

// A section folder whose line was left out of the table would build and never be offered.
TEST(SectionForms, EverySectionFolderHasItsLineInTheTable) {
  EXPECT_EQ(std::ssize(AllSections()), kSectionFolders);
}

// GoogleTest makes a new fixture for each test and row, so each starts with a fresh window and
// empty recordings.
class SectionForm : public ::testing::TestWithParam<SectionFormCase> {
 protected:
  void SetUp() override {
    section_ = FindSection(GetParam().command);
    // A fatal failure in SetUp ends it here and keeps the test body from running, so an unknown
    // command is reported instead of dereferencing null.
    ASSERT_NE(section_, nullptr);
    window_ = std::make_unique<HeadlessSection>(section_->makeForm(), fakes_.ports);
  }

  // Copied into the type the rows use, so that the two lists compare by name and order.
  Names Changes() const { return {window_->Changes().begin(), window_->Changes().end()}; }

  // Every text box holds what the row says, and the row names every text box.
  void ExpectBoxes(const std::vector<BoxText>& expected) {
    // The loop below looks just at the boxes the row names; this count is what catches a text box
    // the row forgot.
    EXPECT_EQ(expected.size(), window_->Model().TextBoxes().size());
    for (const auto& [box, text] : expected) {
      SCOPED_TRACE(box);
      EXPECT_EQ(window_->Text(box), text);
    }
  }

  void ExpectDisabledByLoad() {
    for (auto control : GetParam().disabledByLoad) {
      SCOPED_TRACE(control);
      EXPECT_FALSE(window_->Model().Enabled(control));
    }
  }

  const Section* section_ = nullptr;
  testing::FakePorts fakes_;
  // Declared after the fakes so that it is destroyed before them, because the window's handlers
  // reach them through the ports. It is a pointer because the form to build is known only once
  // SetUp has found the section.
  std::unique_ptr<HeadlessSection> window_;
};

TEST_P(SectionForm, FreshWindowIsBlankMarkedAndRunsNoHandler) {
  EXPECT_EQ(window_->Model().TextBoxes(), GetParam().textBoxes);
  for (auto box : window_->Model().TextBoxes()) {
    SCOPED_TRACE(box);
    EXPECT_EQ(window_->Text(box), BlankMark);
  }
  // Filling the boxes with the blank mark while the window is built must not count as a change, or
  // the previews would already be rewritten.
  EXPECT_TRUE(window_->Changes().empty());
  EXPECT_TRUE(fakes_.Untouched());
}

TEST_P(SectionForm, LoadWritesTheSectionsCommandStateAndLeavesTheBoxes) {
  window_->Load();
  // The whole log is compared, so an extra, missing or reordered write fails, and so does opening
  // or closing a picture window during the load.
  EXPECT_EQ(fakes_.host.log, GetParam().loadWrites);
  ExpectDisabledByLoad();
  EXPECT_TRUE(window_->Changes().empty());
  for (auto box : window_->Model().TextBoxes()) {
    SCOPED_TRACE(box);
    EXPECT_EQ(window_->Text(box), BlankMark);
  }
}

TEST_P(SectionForm, ClearEmptiesInDesignOrderAndThePreviewFollows) {
  const auto& row = GetParam();
  window_->Load();
  // The load has just written command states to this log; they must go, or the Untouched check
  // after the clear would fail on them.
  fakes_.host.log.clear();
  for (const auto& [box, text] : row.typed) window_->Type(box, text);
  // Typing runs the change handlers as well, so its changes are dropped to leave just those of the
  // click.
  window_->ForgetChanges();

  EXPECT_TRUE(window_->Click(row.clearButton));

  EXPECT_EQ(Changes(), row.clearChanges);
  ExpectBoxes(row.afterClear);
  // What the load turned off stays off.
  ExpectDisabledByLoad();
  // Clearing stays within the window: no message, drawing, solution or command write.
  EXPECT_TRUE(fakes_.Untouched());

  // Starts the second press from an empty list while the boxes keep what the first press left,
  // which is the state being tested.
  window_->ForgetChanges();
  EXPECT_TRUE(window_->Click(row.clearButton));
  EXPECT_EQ(Changes(), row.secondClearChanges);
  ExpectBoxes(row.afterSecondClear);
}

// The blank marks are cleared like typed values: the same changes, the previews of empty
// boxes.
TEST_P(SectionForm, ClearOnAFreshWindowLeavesThePreviewOfEmptyBoxes) {
  // There is no load here, so the host log is still empty and needs no clearing.
  EXPECT_TRUE(window_->Click(GetParam().clearButton));
  // The same list fits because the blank mark differs from the empty text, so emptying a marked
  // box is a real change.
  EXPECT_EQ(Changes(), GetParam().clearChanges);
  ExpectBoxes(GetParam().afterClear);
  EXPECT_TRUE(fakes_.Untouched());
}

TEST_P(SectionForm, DesignMatchesTheWindowAsDrawn) {
  const auto& row = GetParam();
  const entry::FormDesign& design = section_->design();
  testing::ExpectSoundEntryDesign(design);
  // Compares addresses, not contents: the form must hand out the very object the section row
  // offers, so that what is checked on one holds for the other. Taking the design by value above
  // would break this.
  EXPECT_EQ(&window_->Form().Design(), &design);
  EXPECT_EQ(design.name, row.windowName);
  EXPECT_EQ(design.width, row.width);
  EXPECT_EQ(design.height, row.height);
  EXPECT_EQ(design.font.family, row.fontFamily);
  EXPECT_NE(entry::FindControl(design, row.clearButton), nullptr);
}

// The "م" and "ت" buttons, and no other button, name the section's own pictures.
TEST_P(SectionForm, ShowsItsOwnHelpAndExercisePictures) {
  const auto& row = GetParam();
  int pictureButtons = 0;
  for (const auto& control : section_->design().controls) {
    if (control.picture == entry::PictureWindow::None) continue;
    ++pictureButtons;
    const bool quickHelp = control.picture == entry::PictureWindow::QuickHelp;
    SCOPED_TRACE(control.name);
    EXPECT_EQ(control.name, quickHelp ? row.quickHelpButton : row.exercisesButton);
    EXPECT_EQ(control.pictureFile, quickHelp ? row.quickHelpPicture : row.exercisesPicture);
    EXPECT_EQ(control.text, quickHelp ? "م" : "ت");
    EXPECT_EQ(control.left, quickHelp ? 0 : 360);
  }
  EXPECT_EQ(pictureButtons, 2);
}

INSTANTIATE_TEST_SUITE_P(EverySection, SectionForm, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<SectionFormCase>& info) {
                           // The command becomes the last part of the test's name, as in
                           // EverySection/SectionForm.DesignMatchesTheWindowAsDrawn/linear.
                           // GoogleTest requires these suffixes to be unique and made of letters,
                           // digits and underscores, so a command with a hyphen would need
                           // converting here.
                           return std::string(info.param.command);
                         });

}  // namespace
}  // namespace zanbar::sections
