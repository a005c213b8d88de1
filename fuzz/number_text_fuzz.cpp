// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through the number conversions: no undefined behaviour, and what is written reads
// back as itself; and through a number box's display.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "entry/core/number_text.h"
#include "entry/core/reading_order.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace zanbar::entry;

std::optional<double> TryParse(std::string_view text) {
  try {
    return ParseNumber(text);
  } catch (const NumberError&) {
    return std::nullopt;
  }
}

// A written double reads back to a value that is written the same way.
void CheckWrittenReadsBack(double value) {
  const std::string written = NumberText(value);
  const std::optional<double> read = TryParse(written);
  if (!read) {
    // Only the largest values, whose 15 digits round up past the double range, read as
    // too large.
    FUZZ_REQUIRE(std::abs(value) > 1.79769313486231e308);
    return;
  }
  FUZZ_REQUIRE(NumberText(*read) == written);
  FUZZ_REQUIRE(LeadingNumber(written) == *read);
  if (value != 0) FUZZ_REQUIRE(std::abs(*read - value) <= std::abs(value) * 1e-14);
}

// Seven digits do not tell every single apart, so a single's text need not read back as the
// same single (1.0000004E+28 is written "1E+28", which reads back as 9.999999E+27). What they
// do guarantee: the text is the single rounded in its seventh digit, the single read back lies
// within that rounding plus half a unit in its own last place, and a second round trip, from
// the single read back, keeps within the same bounds.
void CheckSingleText(float value, double read) {
  const double magnitude = std::abs(static_cast<double>(value));
  FUZZ_REQUIRE(std::abs(read - value) <= 5e-7 * std::abs(read) * (1 + 1e-9));
  const float stored = StoreSingle(read);
  const double halfUnit = std::max(
      static_cast<double>(std::nextafter(std::abs(stored), INFINITY) - std::abs(stored)) / 2,
      0x1p-150);
  FUZZ_REQUIRE(std::abs(static_cast<double>(stored) - read) <= halfUnit);
  FUZZ_REQUIRE(std::abs(static_cast<double>(stored) - value) <=
               5e-7 * magnitude * 1.01 + 2 * halfUnit);
}

void CheckSingleReadsBack(float value) {
  const std::string written = NumberText(value);
  const std::optional<double> read = TryParse(written);
  FUZZ_REQUIRE(read.has_value());
  CheckSingleText(value, *read);
  const float stored = StoreSingle(*read);
  const std::string second = NumberText(stored);
  const std::optional<double> readAgain = TryParse(second);
  FUZZ_REQUIRE(readAgain.has_value());
  CheckSingleText(stored, *readAgain);
}

void CheckText(std::string_view text) {
  const double leading = LeadingNumber(text);
  FUZZ_REQUIRE(!std::isnan(leading));
  const std::optional<double> parsed = TryParse(text);
  if (!parsed) return;
  FUZZ_REQUIRE(std::isfinite(*parsed));
  // A whole number text is also a leading number, and the two readings agree.
  FUZZ_REQUIRE(leading == *parsed);
  CheckWrittenReadsBack(*parsed);
  try {
    CheckSingleReadsBack(StoreSingle(*parsed));
  } catch (const NumberError&) {
    FUZZ_REQUIRE(std::abs(*parsed) > 3.4e38);
  }
}

std::string WithoutMarks(std::string_view text) {
  std::string out(text);
  for (size_t at = out.find(LeftToRightMark); at != std::string::npos;
       at = out.find(LeftToRightMark, at))
    out.erase(at, LeftToRightMark.size());
  return out;
}

// A number box shows any text in either digits with nothing but its digits changed and marks
// added, and showing it again changes nothing. A box holds whole characters: the text is first
// made so by a showing.
void CheckTypingBox(std::string_view bytes) {
  const std::string text = ForTypingBox(bytes, Digits::Western);
  for (const Digits digits : {Digits::Western, Digits::ArabicIndic}) {
    const std::string shown = ForTypingBox(text, digits);
    FUZZ_REQUIRE(ForTypingBox(shown, digits) == shown);
    FUZZ_REQUIRE(WesternDigits(WithoutMarks(shown)) == WesternDigits(WithoutMarks(text)));
  }
}

// The first bytes taken as a double: every finite value is written and read back.
void CheckBits(const uint8_t* data, size_t size) {
  if (size < sizeof(double) + 1) return;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) {
    NumberText(value);
    return;
  }
  CheckWrittenReadsBack(value);
  const int decimals = data[sizeof(double)] % 16;
  const double rounded = RoundTo(value, decimals);
  FUZZ_REQUIRE(std::isfinite(rounded));
  FUZZ_REQUIRE(std::abs(rounded - value) <=
               0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + std::abs(value) * 1e-15);
  float single = 0;
  std::memcpy(&single, data, sizeof single);
  if (std::isfinite(single)) CheckSingleReadsBack(single);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckTypingBox(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckBits(data, size);
  return 0;
}
