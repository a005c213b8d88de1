// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_table.h"

#include <array>

#include "sections/linear/core/linear_section.h"
#include "sections/linear2/core/linear2_section.h"
#include "sections/pair/core/pair_section.h"
#include "sections/quadratic/core/quadratic_section.h"
#include "sections/system/core/system_section.h"

namespace zanbar::sections {

std::span<const Section> AllSections() {
  // In the order of the sections menu; each row is defined in its section's folder.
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
