// SPDX-License-Identifier: GPL-3.0-or-later
// The entry windows of the algebraic sections open the check window with their own button.
#include <gtest/gtest.h>

#include <string>

#include "sections/common/core/headless_section.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/section_table.h"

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

}  // namespace
}  // namespace zanbar::sections
