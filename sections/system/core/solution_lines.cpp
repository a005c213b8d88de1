/*
 * Turns numbers and text fragments into the lines of a worked solution. A value passes a range
 * check before it becomes text, and a rounded one passes it again after rounding. The equation and
 * solution-set lines are then concatenated from these texts.
 */
#include "sections/system/core/solution_lines.h"

#include "entry/core/number_text.h"

namespace zanbar::sections::system {

std::string Line(std::initializer_list<std::string_view> pieces) {
  std::string line;
  for (auto piece : pieces) line += piece;
  return line;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    // Compares addresses, not contents, so a later line equal to the first still gets its break;
    // an empty list gives an empty text.
    if (&line != &lines.front()) text += "\r\n";
    text += line;
  }
  return text;
}

std::string Num(double value) { return entry::NumberText(entry::CheckedDouble(value)); }

std::string Num(float value) { return entry::NumberText(entry::StoreSingle(value)); }

std::string Rounded(double value) { return Num(entry::RoundTo(entry::CheckedDouble(value), 1)); }

std::string Rounded(float value) { return Num(entry::RoundTo(entry::StoreSingle(value), 1)); }

double Quotient(double numerator, double denominator) {
  // Negative zero compares equal to 0 and throws too.
  if (denominator == 0) throw entry::NumberError();
  return entry::CheckedDouble(numerator / denominator);
}

std::string FirstEquation(const Coefficients& s) {
  return Line({"  ", Num(s.a1), "س+(", Num(s.b1), ")ص=", Num(s.c1), "-------(1)"});
}

std::string SecondEquation(const Coefficients& s) {
  return Line({"  ", Num(s.a2), "س+(", Num(s.b2), ")ص=", Num(s.c2), "-------(2)"});
}

std::string SolutionSet(std::string_view x, std::string_view y) {
  return Line({" اذا  مجموعة الحل = {(", x, "،  ", y, ")}"});
}

}  // namespace zanbar::sections::system
