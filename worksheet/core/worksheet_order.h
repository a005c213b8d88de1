// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/core/worksheet_sheet.h"

namespace zanbar::worksheet {

inline constexpr int kFewestExercises = 1;
inline constexpr int kMostExercises = 500;
inline constexpr int kMostVersions = 4;

// What a teacher asks of a worksheet: made exercises of one section or of several, or their own
// list.
struct WorksheetOrder {
  std::vector<std::string> sections;  // the sections' words, in order; none with a list
  std::string listFile;               // --from LIST; empty for made exercises
  int level = 0;      // --level N: the section's first level unless given; 0 with a list
  int count = 10;     // of each section
  int versions = 1;   // --versions N: as many sheets of the same level sharing no exercise
  std::string title;  // --title: the sheet's heading instead of "ورقة عمل"
  std::optional<std::uint64_t> seed;  // none: a new worksheet every time
  std::string output;                 // -o FILE, ending in .odt or .pdf
  WorksheetParts parts;               // --part: all unless given
};

struct ParsedOrder {
  std::optional<WorksheetOrder> order;
  std::string error;  // why the arguments are not an order
};

// The arguments after "worksheet": SECTION[,SECTION...] [--level N] [--count N] [--seed S]
// [--versions N] -o FILE, or --from LIST -o FILE; either with [--part pupil|answers|key|all]
// and [--title TEXT]. N is one of each section's levels, which may come after --level.
ParsedOrder ParseWorksheetArguments(std::span<const std::string_view> arguments);

// Whether the file is to be PDF (else OpenDocument text), by its name's ending.
bool WantsPdf(std::string_view fileName);

// Where a version of several goes: "w.pdf" becomes "w-A.pdf", "w-B.pdf"; the file itself when
// there is one version.
std::string VersionFile(std::string_view fileName, int version, int versions);
// "النموذج أ", the version's name on its sheets.
std::string VersionName(int version);

}  // namespace zanbar::worksheet
