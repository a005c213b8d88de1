// SPDX-License-Identifier: GPL-3.0-or-later
// The entry windows of the algebraic sections open the check window with their own button.
#include <gtest/gtest.h>

#include <string>

#include "entry/core/messages.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/linear/core/linear_section.h"
#include "sections/linear2/core/linear2_section.h"
#include "sections/quadratic/core/quadratic_section.h"
#include "sections/section_table.h"
#include "sections/system/core/system_section.h"

namespace zanbar::sections {
namespace {

const entry::ControlDesign* CheckButtonOf(const EntryForm& form) {
  for (const auto& control : form.Design().controls)
    if (control.opensCheck) return &control;
  return nullptr;
}

TEST(CheckButton, EachAlgebraicSectionOpensTheCheckWindow) {
  for (const auto& section : AllSections()) {
    SCOPED_TRACE(std::string(section.command));
    testing::FakePorts fakes;
    HeadlessSection window(section.makeForm(), fakes.ports);
    const auto* button = CheckButtonOf(window.Form());
    const bool algebraic = section.checkProblem != nullptr;
    ASSERT_EQ(button != nullptr, algebraic);
    if (!algebraic) continue;
    EXPECT_EQ(button->text, "تحقق من حلي");
    EXPECT_EQ(button->kind, entry::ControlKind::Button);
    window.Type(section.boxes[0], "2");
    EXPECT_TRUE(window.Click(button->name));
    EXPECT_EQ(fakes.host.log, std::vector<std::string>{"check window"});
    // Only the host hears of it: nothing is solved, drawn or said.
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.solution.shown, 0);
    EXPECT_TRUE(fakes.sheet.ops.empty());
  }
}

// The button sits in a free place of the window: it overlaps no other control.
TEST(CheckButton, OverlapsNoOtherControl) {
  for (const auto& section : AllSections()) {
    const auto form = section.makeForm();
    const auto* button = CheckButtonOf(*form);
    if (!button) continue;
    SCOPED_TRACE(std::string(section.command));
    EXPECT_LE(button->top + button->height, form->Design().height - 600);
    for (const auto& control : form->Design().controls) {
      if (&control == button) continue;
      SCOPED_TRACE(std::string(control.name));
      const bool apart = control.left >= button->left + button->width ||
                         button->left >= control.left + control.width ||
                         control.top >= button->top + button->height ||
                         button->top >= control.top + control.height;
      EXPECT_TRUE(apart);
    }
    const auto& tabs = form->Design().tabOrder;
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), button->name), tabs.end());
  }
}

// The checker reads the boxes as the section's solve does: boxes the solve refuses are refused
// with its own message, and boxes it solves are checked.
TEST(CheckProblemOf, RefusesWhatTheSolveRefusesWithItsMessage) {
  struct Case {
    std::string_view section;
    std::vector<std::string> boxes;
    std::string refusal;  // empty: the working is checked
  };
  const Case cases[] = {
      // b² overflows single precision: the solve stops where the checker once printed "inf".
      {quadratic::kCommand, {"1", "-1e200", "1"}, std::string(entry::kCheckTheData)},
      {quadratic::kCommand, {"1", "-5", "6"}, ""},
      {quadratic::kCommand, {"١", "-٥", "٦"}, ""},  // typed on an Arabic keyboard
      {quadratic::kCommand, {"1e-17", "1", "1"}, ""},
      {quadratic::kCommand, {"0", "1", "1"}, std::string(entry::kCheckTheData)},
      // c − b underflows below single precision: out of range, as the solve says.
      {linear::kCommand, {"1e-50", "1e-50", "3e-50"}, "عفوا ...يجب ادخال الاعداد بطريقة سليمة "},
      {linear::kCommand, {"0", "3", "7"}, "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر"},
      {linear::kCommand, {"2", "x", "7"}, "عفوا ...يجب ادخال الاعداد بطريقة سليمة "},
      {linear::kCommand, {"2", "3", "7"}, ""},
      // The assumed x may be left blank for the checker, which lets the pupil choose it.
      {linear2::kCommand, {"2", "3", "12", " "}, ""},
      {linear2::kCommand, {"2", "3", "12", "3"}, ""},
      {linear2::kCommand, {"0", "0", "12", " "}, std::string(entry::kNoEquation)},
      {system::kCommand, {"1", "1", "3", "1", "-1", "1"}, ""},
      {system::kCommand, {"1", " ", "3", "1", "-1", "1"}, std::string(entry::kCheckTheData)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.boxes[0] + " " + c.boxes[1] + " " + c.boxes[2]);
    const auto problem = CheckProblemOf(*FindSection(c.section), c.boxes);
    EXPECT_EQ(problem.error, c.refusal);
    EXPECT_EQ(problem.judge != nullptr, c.refusal.empty());
  }
}

}  // namespace
}  // namespace zanbar::sections
