// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/system/core/system_text_parts.h"

#include "entry/core/number_text.h"

namespace zanbar::sections::system {

// The pieces are copied into the result before the call ends, so callers may pass temporaries such
// as Written(...) directly.
std::string Line(std::initializer_list<std::string_view> pieces) {
  std::string line;
  for (auto piece : pieces) line += piece;
  return line;
}

std::string Written(double value) { return entry::NumberText(entry::CheckedDouble(value)); }

std::string Written(float value) { return entry::NumberText(entry::StoreSingle(value)); }

// Checked before rounding and again in Written, so a value that overflows at either step throws
// instead of being printed.
std::string Rounded(double value) {
  return Written(entry::RoundTo(entry::CheckedDouble(value), 1));
}

std::string Rounded(float value) { return Written(entry::RoundTo(entry::StoreSingle(value), 1)); }

double Quotient(double numerator, double denominator) {
  // The explicit test also catches −0.0, which compares equal to 0.
  if (denominator == 0) throw entry::NumberError();
  return entry::CheckedDouble(numerator / denominator);
}

// The y coefficient always stands in brackets, so a negative one reads as 2س+(-3)ص=7 with no
// change of sign.
std::string FirstEquation(const Coefficients& equations) {
  return Line({"  ", Written(equations.a1), "س+(", Written(equations.b1),
               ")ص=", Written(equations.c1), "-------(1)"});
}

std::string SecondEquation(const Coefficients& equations) {
  return Line({"  ", Written(equations.a2), "س+(", Written(equations.b2),
               ")ص=", Written(equations.c2), "-------(2)"});
}

std::string SolutionSet(std::string_view x, std::string_view y) {
  return Line({" اذا  مجموعة الحل = {(", x, "،  ", y, ")}"});
}

}  // namespace zanbar::sections::system
