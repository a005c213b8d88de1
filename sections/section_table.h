// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "sections/common/core/section.h"

namespace zanbar::sections {

// Every section, in the order of the sections menu. Adding a section is one folder, which
// defines its row and holds its tests, and one line in the table (section_table.cpp).
std::span<const Section> AllSections();
const Section* FindSection(std::string_view command);

}  // namespace zanbar::sections
