// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "worksheet/core/worksheet_sheet.h"

namespace zanbar::worksheet {

inline constexpr int kFewestExercises = 1;
inline constexpr int kMostExercises = 500;

// What a teacher asks of a worksheet: made exercises of one section, or their own list.
struct WorksheetOrder {
  std::string section;   // the section's word; empty with a list
  std::string listFile;  // --from LIST; empty for made exercises
  int level = 0;         // --level N: the section's first level unless given; 0 with a list
  int count = 10;
  std::optional<std::uint64_t> seed;  // none: a new worksheet every time
  std::string output;                 // -o FILE, ending in .odt or .pdf
  WorksheetParts parts;               // --part: all unless given
};

struct ParsedOrder {
  std::optional<WorksheetOrder> order;
  std::string error;  // why the arguments are not an order
};

// The arguments after "worksheet": SECTION [--level N] [--count N] [--seed S] -o FILE, or
// --from LIST -o FILE; either with [--part pupil|answers|key|all]. N is one of the section's
// levels, which may come after --level.
ParsedOrder ParseWorksheetArguments(std::span<const std::string_view> arguments);

// Whether the file is to be PDF (else OpenDocument text), by its name's ending.
bool WantsPdf(std::string_view fileName);

}  // namespace zanbar::worksheet
