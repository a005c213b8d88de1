// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/textbook_notation.h"

#include <cmath>
#include <optional>

#include "entry/core/number_text.h"

namespace zanbar::sections {
namespace {

// Turns typed numbers into textbook text by parsing each, splitting its sign from its magnitude
// and writing the sign back as U+2212 or as the joining operator. Text that does not parse is kept
// as typed and joined with a plus.
constexpr std::string_view kMinus = "\u2212";

std::optional<double> Value(std::string_view typed) {
  try {
    return entry::ParseNumber(typed);
  } catch (const entry::NumberError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string TextbookNumber(std::string_view typed) {
  const std::optional<double> value = Value(typed);
  if (!value) return std::string(typed);
  const std::string magnitude = entry::NumberText(std::abs(*value));
  // A negative zero is not below 0, so it gets no minus.
  return *value < 0 ? std::string(kMinus) + magnitude : magnitude;
}

std::string TextbookSide(std::span<const Term> terms) {
  std::string side;
  for (const auto& [coefficient, unknown] : terms) {
    const std::optional<double> value = Value(coefficient);
    if (value && *value == 0) continue;
    const bool negative = value && *value < 0;
    const std::string magnitude =
        value ? entry::NumberText(std::abs(*value)) : std::string(coefficient);
    // A coefficient of 1 goes unwritten before its unknown.
    const std::string written = (magnitude == "1" && !unknown.empty()) ? "" : magnitude;
    // Tests the text, not the position, because leading zero terms may have been skipped: 0, -1, 3
    // before س², س, ص gives "−س + 3ص".
    if (side.empty())
      side = (negative ? std::string(kMinus) : "") + written + std::string(unknown);
    else
      side += (negative ? " " + std::string(kMinus) + " " : " + ") + written + std::string(unknown);
  }
  // An empty span of terms gives "0" too.
  return side.empty() ? "0" : side;
}

std::string TextbookEquation(std::span<const Term> left, std::string_view right) {
  return TextbookSide(left) + " = " + TextbookNumber(right);
}

std::string TextbookPair(std::string_view x, std::string_view y) {
  return "(" + TextbookNumber(x) + " ، " + TextbookNumber(y) + ")";
}

}  // namespace zanbar::sections
