// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_preview.h"

#include <initializer_list>

namespace zanbar::sections::quadratic {
namespace {

// Builds the preview of the equation from the texts of the three boxes exactly as they stand. The
// two public functions pick a form by plain string comparison, and that form's helper joins the
// pieces. Nothing is parsed as a number, so "1.0" counts as no "1" and " 0" as no "0"; such texts
// fall through to the general form.
std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (auto piece : pieces) text.append(piece);
  return text;
}

std::string WithoutLeadingOne(std::string_view b, std::string_view c) {
  return Join({"س2+(", b, ")س+(", c, ")=0"});
}
std::string WithPlainX(std::string_view a, std::string_view c) {
  return Join({a, "س2+س+(", c, ")=0"});
}
// Writes a even when it is "1": the texts "1", "0", "7" give 1س2+(7)=0.
std::string WithoutX(std::string_view a, std::string_view c) { return Join({a, "س2+(", c, ")=0"}); }
std::string General(std::string_view a, std::string_view b, std::string_view c) {
  return Join({a, "س2+(", b, ")س+(", c, ")=0"});
}

}  // namespace

std::string PreviewZeroBFirst(std::string_view a, std::string_view b, std::string_view c) {
  if (b == "0") return WithoutX(a, c);
  if (a == "1") return WithoutLeadingOne(b, c);
  if (b == "1") return WithPlainX(a, c);
  return General(a, b, c);
}

std::string PreviewOneAFirst(std::string_view a, std::string_view b, std::string_view c) {
  if (a == "1") return WithoutLeadingOne(b, c);
  if (b == "1") return WithPlainX(a, c);
  if (b == "0") return WithoutX(a, c);
  return General(a, b, c);
}

}  // namespace zanbar::sections::quadratic
