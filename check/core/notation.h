// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The notations of the schools brought to the one the line reader knows, before a line is read:
// the names of the solution set (م.ح، ح، S، مجموعة الحل، س ∈), the connectives and sentence
// words (∴ ∵ ⇐ ⇒ =>، or, ou, et, donc, let, on pose), the decimal comma, the words that put a
// value in for a check (عند، بالتعويض، التحقق), the coefficients' names in Latin letters and the
// formulas written with them, and the variants of signs and letters. Each family is a row of
// the table in notation.cpp; a notation not there is left for the reader to refuse.
namespace zanbar::check::detail {

// What the lines before a line told about the working's own habits.
struct WorkingHabits {
  // An earlier line separated with a comma written without a space ("(2,1)", "س=2,ص=3"): from
  // then on such a comma is never a decimal comma.
  bool commaSeparates = false;
  // An earlier line wrote a decimal comma ("x = 8,6"): a lone comma in braces is one too,
  // "{8,6}".
  bool decimalComma = false;
};

struct NormalisedLine {
  std::u32string text;
  std::vector<int> origin;    // for each character of text, its 1-based place in the pupil's line
  bool decimalComma = false;  // a comma of the line was read as a decimal comma
  int OriginOf(int position) const;  // a 1-based place in text, as a place in the pupil's line
};

NormalisedLine Normalise(const std::u32string& line, const WorkingHabits& habits);

// Whether the line separates with a comma written without a space, as WorkingHabits records it
// for the next lines.
bool SeparatesWithComma(const std::u32string& line, const WorkingHabits& habits);

}  // namespace zanbar::check::detail
