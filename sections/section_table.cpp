// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_table.h"

#include <array>

#include "sections/section_rows.h"  // written by CMake: every section folder's row header

namespace zanbar::sections {

std::span<const Section> AllSections() {
  // In the order the sections menu and the chooser list them, the fundamentals after the rest
  // in their own submenu and frame. Each row is defined in its section's folder, which holds
  // its tests too; a section is added by its folder and one line here.
  static const std::array rows = {
      linear::LinearSection(),        //
      linear2::Linear2Section(),      //
      system::SystemSection(),        //
      quadratic::QuadraticSection(),  //
      pair::PairSection(),            //
  };
  return rows;
}

const Section* FindSection(std::string_view command) {
  for (const auto& section : AllSections())
    if (section.command == command) return &section;
  return nullptr;
}

}  // namespace zanbar::sections
