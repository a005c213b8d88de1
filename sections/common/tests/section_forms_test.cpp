// SPDX-License-Identifier: GPL-3.0-or-later
// What every section's entry window does alike, one row per section: a fresh window, its load,
// its clear button and its design. Each section's own test file keeps what only it does.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/linear/core/linear_design.h"
#include "sections/linear/core/linear_section.h"
#include "sections/linear2/core/linear2_design.h"
#include "sections/linear2/core/linear2_section.h"
#include "sections/pair/core/pair_design.h"
#include "sections/pair/core/pair_section.h"
#include "sections/quadratic/core/quadratic_design.h"
#include "sections/quadratic/core/quadratic_section.h"
#include "sections/section_rows.h"
#include "sections/section_table.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_section.h"

namespace zanbar::sections {
namespace {

using entry::BlankMark;
using Names = std::vector<std::string_view>;

// One box, by control name, and one text. The rows use it both for input to type and for texts to
// expect. Both members are views, so a row must point them at literals or constants that outlive
// the tests, not at temporary strings.
struct BoxText {
  std::string_view box;
  std::string_view text;
};

// One row of the table. The rows fill it with designated initializers, which C++ accepts only in
// the order the fields are declared here, so moving a field means reordering the row functions
// too.
struct SectionFormCase {
  std::string_view command;
  // The window as drawn: its name, outer size and font family (empty: the default font).
  std::string_view windowName;
  int width, height;
  std::string_view fontFamily;
  // The text boxes in design order.
  Names textBoxes;
  // What the load handler writes to the command state, in order, and the controls it disables.
  std::vector<std::string> loadWrites;
  // A control left out of this list is not checked at all; the list does not claim that the others
  // stay enabled.
  Names disabledByLoad;
  // The clear button; what is typed before it is pressed; the boxes whose change handler runs,
  // in order; and every text box after it. Then the same for pressing it again.
  std::string_view clearButton;
  // Applied in this order. It may name result boxes as well as value boxes, so that the clear has
  // something to remove there too.
  std::vector<BoxText> typed;
  // One entry for each change, so a preview that is rewritten after each coefficient appears
  // several times.
  Names clearChanges;
  // The order of the entries is free, but each text box belongs here once, because the number of
  // entries is compared with the number of text boxes in the window.
  std::vector<BoxText> afterClear;
  // Shorter than the first list, because writing the text a box already holds is not recorded as a
  // change.
  Names secondClearChanges;
  std::vector<BoxText> afterSecondClear;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Failure messages then show a word such as the section's command instead of a dump of the
// whole struct.
void PrintTo(const SectionFormCase& row, std::ostream* out) { *out << row.command; }

// Every command write of a section that offers the whole graph toolbar, in the order its load
// handler writes them.
const std::vector<std::string> kGraphSectionWrites = {
    "mnusetb on",  "mnuimage on", "mnusavetext on", "mnucls on",     "\"copy1\" on", "\"copy2\" on",
    "\"list\" on", "\"cls\" on",  "\"help\" on",    "\"zanbar\" on", "list on"};

// The using directive stays inside the function because the sections share names such as kCommand
// and kPreviewBox; with two of them open in one scope, those names would be ambiguous.
SectionFormCase LinearRow() {
  using namespace linear;
  // The first clear gives seven changes: the preview is emptied, then C, B and A are emptied in
  // design order, and each of those three makes the preview be written again. It therefore ends as
  // the equation of empty boxes. On the second press the coefficients do not change, nothing
  // rewrites the preview, and it stays empty.
  return {
      .command = kCommand,
      .windowName = "frmone",
      .width = 2730,
      .height = 6795,
      .fontFamily = "",
      .textBoxes = {kPreviewBox, kCoefficientC, kCoefficientB, kCoefficientA},
      .loadWrites = {"mnusetb off", "mnuimage off", "mnucls off", "list off", "mnusavetext on",
                     "\"copy1\" off", "\"list\" off", "\"cls\" off", "\"copy2\" on", "\"help\" on",
                     "\"zanbar\" on"},
      .disabledByLoad = {},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA, "2"}, {kCoefficientB, "-3"}, {kCoefficientC, "6"}},
      .clearChanges = {kPreviewBox, kCoefficientC, kPreviewBox, kCoefficientB, kPreviewBox,
                       kCoefficientA, kPreviewBox},
      .afterClear = {{kCoefficientA, ""},
                     {kCoefficientB, ""},
                     {kCoefficientC, ""},
                     {kPreviewBox, "س+()="}},
      // Nothing left to change but the preview itself.
      .secondClearChanges = {kPreviewBox},
      .afterSecondClear = {{kCoefficientA, ""},
                           {kCoefficientB, ""},
                           {kCoefficientC, ""},
                           {kPreviewBox, ""}},
  };
}

SectionFormCase Linear2Row() {
  using namespace linear2;
  // The assumed x is not part of the equation, so emptying it rewrites no preview: one change for
  // the preview, two for each of the three coefficients and one for the assumed x make eight.
  return {
      .command = kCommand,
      .windowName = "frmone2",
      .width = 2760,
      .height = 6780,
      .fontFamily = "Arial",
      .textBoxes = {kPreviewBox, kCoefficientA, kCoefficientB, kCoefficientC, kAssumedXBox},
      .loadWrites = kGraphSectionWrites,
      // The projections need a graphical solution first.
      .disabledByLoad = {kProjectionsButton},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA, "2"},
                {kCoefficientB, "3"},
                {kCoefficientC, "6"},
                {kAssumedXBox, "1"}},
      .clearChanges = {kPreviewBox, kCoefficientA, kPreviewBox, kCoefficientB, kPreviewBox,
                       kCoefficientC, kPreviewBox, kAssumedXBox},
      .afterClear = {{kCoefficientA, ""},
                     {kCoefficientB, ""},
                     {kCoefficientC, ""},
                     {kAssumedXBox, ""},
                     {kPreviewBox, "س+()ص="}},
      .secondClearChanges = {kPreviewBox},
      .afterSecondClear = {{kCoefficientA, ""},
                           {kCoefficientB, ""},
                           {kCoefficientC, ""},
                           {kAssumedXBox, ""},
                           {kPreviewBox, ""}},
  };
}

SectionFormCase SystemRow() {
  using namespace system;
  // The coefficients of the second equation are emptied as A2, C2, B2, which is their design order
  // and not the order they are typed in. The first clear makes 16 changes: three locked boxes
  // emptied, six coefficients with a preview each, and the solution set marked blank. The second
  // keeps four of them, since the solution set goes from the blank mark to empty and back.
  return {
      .command = kCommand,
      .windowName = "frmtwo",
      .width = 2730,
      .height = 6810,
      .fontFamily = "Tahoma",
      .textBoxes = {kSolutionSetBox, kSecondPreviewBox, kFirstPreviewBox, kCoefficientA1,
                    kCoefficientB1, kCoefficientC1, kCoefficientA2, kCoefficientC2, kCoefficientB2},
      .loadWrites = kGraphSectionWrites,
      .disabledByLoad = {kProjectionsButton},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA1, "2"},
                {kCoefficientB1, "1"},
                {kCoefficientC1, "5"},
                {kCoefficientA2, "1"},
                {kCoefficientB2, "-1"},
                {kCoefficientC2, "1"},
                {kSolutionSetBox, "{(2،  1)}"}},
      // Each coefficient box rewrites its own equation's preview; the solution set is
      // blank-marked last.
      .clearChanges = {kSolutionSetBox, kSecondPreviewBox, kFirstPreviewBox, kCoefficientA1,
                       kFirstPreviewBox, kCoefficientB1, kFirstPreviewBox, kCoefficientC1,
                       kFirstPreviewBox, kCoefficientA2, kSecondPreviewBox, kCoefficientC2,
                       kSecondPreviewBox, kCoefficientB2, kSecondPreviewBox, kSolutionSetBox},
      .afterClear = {{kCoefficientA1, ""},
                     {kCoefficientB1, ""},
                     {kCoefficientC1, ""},
                     {kCoefficientA2, ""},
                     {kCoefficientB2, ""},
                     {kCoefficientC2, ""},
                     {kFirstPreviewBox, "س+()ص="},
                     {kSecondPreviewBox, "س+()ص="},
                     {kSolutionSetBox, BlankMark}},
      .secondClearChanges = {kSolutionSetBox, kSecondPreviewBox, kFirstPreviewBox, kSolutionSetBox},
      .afterSecondClear = {{kCoefficientA1, ""},
                           {kCoefficientB1, ""},
                           {kCoefficientC1, ""},
                           {kCoefficientA2, ""},
                           {kCoefficientB2, ""},
                           {kCoefficientC2, ""},
                           {kFirstPreviewBox, ""},
                           {kSecondPreviewBox, ""},
                           {kSolutionSetBox, BlankMark}},
  };
}

SectionFormCase QuadraticRow() {
  using namespace quadratic;
  // The result text is typed in, not worked out, as no solve runs in these tests. The first clear
  // makes nine changes: the result and the preview emptied, three coefficients with a preview
  // each, then the blank mark. The second press drops the six in the middle.
  return {
      .command = kCommand,
      .windowName = "frmtr",
      .width = 2760,
      .height = 6795,
      .fontFamily = "",
      .textBoxes = {kResultBox, kPreviewBox, kCoefficientA, kCoefficientB, kCoefficientC},
      // Every command, in an order of its own.
      .loadWrites = {"mnusetb on", "mnuimage on", "mnusavetext on", "mnucls on", "list on",
                     "\"copy1\" on", "\"copy2\" on", "\"list\" on", "\"cls\" on", "\"help\" on",
                     "\"zanbar\" on"},
      .disabledByLoad = {},
      .clearButton = kClearButton,
      .typed = {{kCoefficientA, "1"},
                {kCoefficientB, "0"},
                {kCoefficientC, "7"},
                {kResultBox, "{-2.6، 2.6}"}},
      // The result box is emptied first and blank-marked last.
      .clearChanges = {kResultBox, kPreviewBox, kCoefficientA, kPreviewBox, kCoefficientB,
                       kPreviewBox, kCoefficientC, kPreviewBox, kResultBox},
      .afterClear = {{kCoefficientA, ""},
                     {kCoefficientB, ""},
                     {kCoefficientC, ""},
                     {kPreviewBox, "س2+()س+()=0"},
                     {kResultBox, BlankMark}},
      .secondClearChanges = {kResultBox, kPreviewBox, kResultBox},
      .afterSecondClear = {{kCoefficientA, ""},
                           {kCoefficientB, ""},
                           {kCoefficientC, ""},
                           {kPreviewBox, ""},
                           {kResultBox, BlankMark}},
  };
}

SectionFormCase PairRow() {
  using namespace pair;
  // The preview begins with a line feed even when both coordinates are empty, so the expected text
  // must keep it. The second clear leaves no line feed either, since no coordinate changes and the
  // preview is not rebuilt.
  return {
      .command = kCommand,
      .windowName = "frmshbka",
      .width = 2730,
      .height = 6765,
      .fontFamily = "Arabic Transparent",
      .textBoxes = {kPreviewBox, kCoordinateY, kCoordinateX},
      // It takes away the text commands, since it has no algebraic solution.
      .loadWrites = {"\"list\" off", "\"copy1\" on", "\"copy2\" off", "list off",
                     "mnusavetext off"},
      .disabledByLoad = {},
      .clearButton = kClearButton,
      .typed = {{kCoordinateX, "3"}, {kCoordinateY, "-2"}},
      .clearChanges = {kPreviewBox, kCoordinateY, kPreviewBox, kCoordinateX, kPreviewBox},
      .afterClear = {{kCoordinateX, ""}, {kCoordinateY, ""}, {kPreviewBox, "\n(،)"}},
      .secondClearChanges = {kPreviewBox},
      .afterSecondClear = {{kCoordinateX, ""}, {kCoordinateY, ""}, {kPreviewBox, ""}},
  };
}

const std::vector<SectionFormCase>& Rows() {
  // Built once, on the first call, and shared by the order test and the parameterized suite. The
  // initializer copies kGraphSectionWrites into two rows, so that list must be defined before
  // anything in this file that calls Rows while globals are being set up.
  static const std::vector<SectionFormCase> rows = {LinearRow(), Linear2Row(), SystemRow(),
                                                    QuadraticRow(), PairRow()};
  return rows;
}

TEST(SectionForms, EverySectionHasARowInTheSectionsOrder) {
  std::vector<std::string_view> sections, rows;
  for (const auto& section : AllSections()) sections.push_back(section.command);
  for (const auto& row : Rows()) rows.push_back(row.command);
  // Compares position by position, so a section without a row, a row without a section and a
  // changed order all fail here. Without this check a new section would simply go untested by the
  // suite below.
  EXPECT_EQ(rows, sections);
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
