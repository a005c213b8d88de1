// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/window_id.h"

#include <array>

#include "sections/section_table.h"

namespace zanbar::shell {
namespace {

// Converts between window ids and rows of the section table by position alone: ids from this value
// (10) upward are entry windows, row 0 first.
constexpr auto kFirstEntryWindow = static_cast<size_t>(WindowId::FirstEntryWindow);

}  // namespace

WindowId EntryWindowOf(const sections::Section& section) {
  // The section must be the table's own element, not a copy, since its address gives the row: row
  // 2 becomes id 12.
  const auto index = static_cast<size_t>(&section - sections::AllSections().data());
  return static_cast<WindowId>(kFirstEntryWindow + index);
}

const sections::Section* SectionOfWindow(WindowId window) {
  const auto index = static_cast<size_t>(window);
  const auto all = sections::AllSections();
  if (index < kFirstEntryWindow || index - kFirstEntryWindow >= all.size()) return nullptr;
  return &all[index - kFirstEntryWindow];
}

std::string_view WindowName(WindowId window) {
  static constexpr std::array<std::string_view, kFirstEntryWindow> kFixedNames = {
      "frmnew",  "Frmback", "frmlabel", "frmgb",    "frmset",
      "frmhelp", "frmtd",   "frmshow2", "frmcheck", "frmdigits"};
  if (const auto* section = SectionOfWindow(window)) return section->design().name;
  // Names follow the enum's order; an id past the last section row makes at() throw.
  return kFixedNames.at(static_cast<size_t>(window));
}

}  // namespace zanbar::shell
