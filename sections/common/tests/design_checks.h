// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "entry/core/form_design.h"
#include "entry/core/number_text.h"

namespace zanbar::sections::testing {

// What every entry window's design must hold: its caption and place, unique control names,
// boxes that start blank-marked, locked boxes drawn white on brown, the two picture buttons,
// and a tab order of its own controls.
inline void ExpectSoundEntryDesign(const entry::FormDesign& design) {
  SCOPED_TRACE(design.name);
  EXPECT_EQ(design.caption, "ادخال البيانات");
  EXPECT_EQ(design.top, 400);
  EXPECT_EQ(design.left, 8550);
  std::set<std::string_view> names;
  for (const auto& control : design.controls) {
    SCOPED_TRACE(control.name);
    EXPECT_TRUE(names.insert(control.name).second);
    EXPECT_GT(control.width, 0);
    EXPECT_GT(control.height, 0);
    if (control.kind == entry::ControlKind::TextBox ||
        control.kind == entry::ControlKind::LockedBox) {
      EXPECT_EQ(control.text, entry::BlankMark);
    }
    if (control.kind == entry::ControlKind::LockedBox) {
      EXPECT_EQ(control.foreground, entry::White);
      EXPECT_EQ(control.background, entry::PreviewBrown);
    }
    if (control.text == "م" || control.text == "ت") {
      EXPECT_EQ(control.toolTip, control.text == "م" ? "مساعدة سريعة" : "تدريبات");
      EXPECT_EQ(control.left, control.text == "م" ? 0 : 360);
      EXPECT_EQ(control.top, 0);
      EXPECT_EQ(control.font.family, "MS Sans Serif");
      EXPECT_EQ(control.font.points, 9.75);
    }
  }
  std::set<std::string_view> tabbed;
  for (auto name : design.tabOrder) {
    SCOPED_TRACE(name);
    EXPECT_NE(entry::FindControl(design, name), nullptr);
    EXPECT_TRUE(tabbed.insert(name).second);
  }
}

}  // namespace zanbar::sections::testing
