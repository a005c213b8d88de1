// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sections/linear/core/linear_section.h"
#include "sections/linear2/core/linear2_section.h"
#include "sections/pair/core/pair_section.h"
#include "sections/quadratic/core/quadratic_section.h"
#include "sections/section_table.h"
#include "sections/system/core/system_section.h"
#include "shell/core/window_id.h"

// The entry windows of the sections the shell's tests name one by one.
namespace zanbar::shell::test {

// Turns a section's command word into the id of its entry window through the section table, so
// tests can name sections without knowing their ids. The word must be in the table, because the
// lookup's result is dereferenced.
inline WindowId EntryWindowOf(std::string_view command) {
  // The qualifier is needed: this function hides the outer one of the same name.
  return shell::EntryWindowOf(*sections::FindSection(command));
}
inline WindowId LinearWindow() { return EntryWindowOf(sections::linear::kCommand); }
inline WindowId Linear2Window() { return EntryWindowOf(sections::linear2::kCommand); }
inline WindowId SystemWindow() { return EntryWindowOf(sections::system::kCommand); }
inline WindowId QuadraticWindow() { return EntryWindowOf(sections::quadratic::kCommand); }
inline WindowId PairWindow() { return EntryWindowOf(sections::pair::kCommand); }

}  // namespace zanbar::shell::test
