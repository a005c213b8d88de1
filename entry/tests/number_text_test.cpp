// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace zanbar::entry {
namespace {

// Pins down how text becomes numbers and numbers become text: strict parsing, lenient reading of a
// leading number, rounding, general-format output and narrowing to single precision. Most checks
// are tables run through one loop, where SCOPED_TRACE names the row that failed. TryParse turns
// the NumberError of ParseNumber into an empty optional, so that accepted and refused texts can
// share a table; an exception of another type passes through and fails the test.
std::optional<double> TryParse(std::string_view text) {
  try {
    return ParseNumber(text);
  } catch (const NumberError&) {
    return std::nullopt;
  }
}

TEST(ParseNumber, AcceptsWholeNumbersAndRejectsEverythingElse) {
  struct Case {
    std::string_view text;
    // Empty when ParseNumber must throw; a number is compared exactly, without tolerance.
    std::optional<double> expected;
  };
  // Spaces may surround the number but a tab may not: " 5" passes and "\t5" fails. Too small a
  // value is accepted as zero (1e-400), while too large a one is refused (1e400).
  const Case cases[] = {
      {" 5", 5},
      {"5 ", 5},
      {"  -2.5  ", -2.5},
      {"+2", 2},
      {"0.125", 0.125},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"-1.5e+2", -150},
      {"1e-400", 0},
      {"", {}},
      {" ", {}},
      {"  ", {}},
      {"2,5", {}},
      {"1.2.3", {}},
      {"abc", {}},
      {"3س", {}},
      {"-", {}},
      {".", {}},
      {"1e", {}},
      {"1e+", {}},
      {"- 3", {}},
      {"1 2", {}},
      {"1e400", {}},
      {"-1e309", {}},
      {"\t5", {}},
      {"1d2", {}},
      // A pupil with an Arabic keyboard: Arabic-Indic and Persian digits, the Arabic decimal
      // separator; the Arabic comma is no decimal point.
      {"٢", 2},
      {"-١٢٫٥", -12.5},
      {"٠٫٠٦٢٥", 0.0625},
      {"۳۴", 34},
      {"١e٣", 1000},
      {"٢.٥", 2.5},
      {"٢،٥", {}},
      {"٢س", {}},
      {"٫", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + std::string(c.text) + "\"");
    EXPECT_EQ(TryParse(c.text), c.expected);
  }
}

TEST(ParseNumber, MinusZeroIsNegativeZeroEqualToZero) {
  const double value = ParseNumber("-0");
  EXPECT_EQ(value, 0.0);
  // Minus zero compares equal to zero, so only the sign bit shows whether the sign was kept.
  EXPECT_TRUE(std::signbit(value));
}

TEST(LeadingNumber, ReadsAsFarAsANumberGoes) {
  struct Case {
    std::string_view text;
    double expected;
  };
  // Blanks between characters are skipped, so "1 2" reads as 12 and "\t4\n2" as 42. A "d" marks an
  // exponent as "e" does, an exponent without digits is dropped ("1e" is 1), and a text with no
  // leading number gives 0.
  const Case cases[] = {
      {" 12", 12},   {"3س", 3},     {"1 2", 12},   {"", 0},         {"س", 0},
      {"-.5", -0.5}, {"- 3", -3},   {"abc", 0},    {"2.5abc", 2.5}, {"\t4\n2", 42},
      {"1d2", 100},  {"1E2x", 100}, {"1e", 1},     {"7-3", 7},      {"1.2.3", 1.2},
      {".", 0},      {"+", 0},      {"1e-400", 0}, {"٣س", 3},       {"-٠٫٥ص", -0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + std::string(c.text) + "\"");
    EXPECT_EQ(LeadingNumber(c.text), c.expected);
  }
  EXPECT_EQ(LeadingNumber("9e999"), std::numeric_limits<double>::infinity());
}

// Exponents of any length: too large fails (ParseNumber) or is infinite (LeadingNumber), too
// small is zero whatever digits stand before the exponent.
TEST(NumberText, ExponentsOfAnyLengthNeitherWrapNorOverflow) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    std::string_view text;
    std::optional<double> parsed;
    double leading;
  };
  // The first two rows lie on either side of the largest signed 64-bit value. In
  // "100e9223372036854775806" the exponent itself still fits, but adding the two places of "100"
  // passes that limit. The digits also count the other way: "0.001e310" is 1e307, so an exponent
  // above 308 alone is no reason to refuse.
  const Case cases[] = {
      {"1e9223372036854775807", {}, kInfinity},
      {"1e9223372036854775808", {}, kInfinity},
      {"1e99999999999999999999", {}, kInfinity},
      {"-1e99999999999999999999", {}, -kInfinity},
      {"0.01e99999999999999999999", {}, kInfinity},
      {"100e9223372036854775806", {}, kInfinity},
      {"1e-9223372036854775808", 0, 0},
      {"1e-99999999999999999999", 0, 0},
      {"0.01e-99999999999999999999", 0, 0},
      {"-0.01e-99999999999999999999", 0, 0},
      {"123456789e-99999999999999999999", 0, 0},
      {"0e99999999999999999999", 0, 0},
      {"0.000e-99999999999999999999", 0, 0},
      {"0.001e310", 1e307, 1e307},
      {"0.1e-323", 0, 0},
      {"10e308", {}, kInfinity},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + std::string(c.text) + "\"");
    EXPECT_EQ(TryParse(c.text), c.parsed);
    EXPECT_EQ(LeadingNumber(c.text), c.leading);
    std::string withD(c.text);
    // Each row needs a lower-case "e": without one, find gives npos and this write falls outside
    // the string.
    withD[withD.find('e')] = 'D';
    EXPECT_EQ(LeadingNumber(withD), c.leading);
  }
}

TEST(RoundTo, HalfwayGoesToEven) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // Halves such as 0.125 and 0.375 are exact in binary: 12.5 hundredths go to 12 and 37.5 to 38.
  // 0.35 is stored slightly below the half, yet must still give 0.4.
  const Case cases[] = {
      {0.125, 2, 0.12}, {0.375, 2, 0.38}, {0.25, 1, 0.2},    {-0.125, 2, -0.12},
      {1.26, 1, 1.3},   {0.126, 2, 0.13}, {0.35, 1, 0.4},    {2.5, 0, 2},
      {3.5, 0, 4},      {-0.25, 1, -0.2}, {1e300, 2, 1e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.decimals));
    EXPECT_DOUBLE_EQ(RoundTo(c.value, c.decimals), c.expected);
  }
}

TEST(RoundTo, SingleStaysSingle) {
  // 1/3 in single precision rounds to the single nearest 0.33, written with 7 digits.
  const float third = 1.0f / 3.0f;
  const auto rounded = RoundTo(third, 2);
  // The type matters because it selects the NumberText overload: widened to double, the same value
  // would print as 0.330000013113022.
  static_assert(std::is_same_v<decltype(rounded), const float>);
  EXPECT_EQ(NumberText(rounded), "0.33");
  EXPECT_EQ(RoundTo(0.125f, 2), 0.12f);
}

TEST(NumberText, DoubleGeneralFormat) {
  struct Case {
    double value;
    std::string_view expected;
  };
  // At most 15 significant digits are written, which turns 0.1 + 0.2 into 0.3. Numbers with more
  // than 15 digits before the point, or below 0.0001, take an exponent of at least two digits.
  // Minus zero loses its sign.
  const Case cases[] = {
      {-3, "-3"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {2, "2"},
      {2.5, "2.5"},
      {0.25, "0.25"},
      {-0.0, "0"},
      {0, "0"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {-1e20, "-1E+20"},
      {1e300, "1E+300"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {100, "100"},
      {10.01, "10.01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(NumberText(c.value), c.expected);
  }
}

TEST(NumberText, SingleGeneralFormat) {
  struct Case {
    float value;
    std::string_view expected;
  };
  // The limit here is 7 digits: 1234567 stays plain, while 12345678 has eight and is rounded to
  // 1.234568E+07.
  const Case cases[] = {
      {1.0f / 3.0f, "0.3333333"},
      {12345678.0f, "1.234568E+07"},
      {1234567.0f, "1234567"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {-0.0f, "0"},
      {0.12f, "0.12"},
      {3e38f, "3E+38"},
      {0.33f, "0.33"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(NumberText(c.value), c.expected);
  }
}

TEST(StoreSingle, OverflowOutsideSingleRangeThrows) {
  EXPECT_EQ(StoreSingle(1.5), 1.5f);
  EXPECT_EQ(StoreSingle(1e-300), 0.0f);  // underflow is not an overflow
  // The largest single is about 3.4e38, so 1e39 is an ordinary double that no single can hold.
  EXPECT_THROW(StoreSingle(1e39), NumberError);
  EXPECT_THROW(StoreSingle(-1e300), NumberError);
  EXPECT_THROW(CheckedDouble(std::numeric_limits<double>::infinity()), NumberError);
  EXPECT_EQ(CheckedDouble(-2.0), -2.0);
}

}  // namespace
}  // namespace zanbar::entry
