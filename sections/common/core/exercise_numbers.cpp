// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/exercise_numbers.h"

#include <algorithm>
#include <cmath>

#include "entry/core/number_text.h"

namespace zanbar::sections {

// Draws numbers of a wanted kind for exercises and turns values into box texts. The drawing
// helpers repeat until a number fits, so a range without a fitting number would keep them looping
// forever. Doubles are written through NumberText, and counts of fortieths by whole-number
// arithmetic alone.
std::vector<std::string> BoxTexts(std::initializer_list<double> values) {
  std::vector<std::string> texts;
  for (const double value : values) texts.push_back(entry::NumberText(value));
  return texts;
}

double ValueOf(Fortieths value) { return double(value) / kFortieths; }

std::vector<std::string> ExactBoxTexts(std::initializer_list<Fortieths> values) {
  std::vector<std::string> texts;
  for (const Fortieths value : values) {
    // Four fortieths make a tenth, and the division drops any remainder, so values should satisfy
    // InTenths.
    const long long tenths = value / (kFortieths / 10);
    const long long size = tenths < 0 ? -tenths : tenths;
    // The sign is written apart because −5 tenths has a whole part of 0, which would lose it; −60
    // fortieths gives "-1.5".
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(size / 10);
    if (size % 10 != 0) text += "." + std::to_string(size % 10);
    texts.push_back(text);
  }
  return texts;
}

bool IsWhole(double value) { return std::nearbyint(value) == value; }

bool HasOneDecimalAtMost(double value) {
  const double tenths = value * 10;
  // Multiplying by 10 can leave a small binary error, so an exact comparison would be too strict.
  return std::abs(tenths - std::nearbyint(tenths)) < 1e-9;
}

int NonZeroBetween(Random& random, int low, int high) {
  for (;;)
    if (const int value = random.Between(low, high); value != 0) return value;
}

double FractionalTenths(Random& random, int lowTenths, int highTenths) {
  for (;;)
    if (const int tenths = random.Between(lowTenths, highTenths); tenths % 10 != 0)
      return tenths / 10.0;
}

double NonZeroHalves(Random& random, int lowHalves, int highHalves) {
  // Bounds count halves: −3 to 3 gives −1.5 to 1.5 without 0.
  return NonZeroBetween(random, lowHalves, highHalves) / 2.0;
}

bool HasNegativeOrDecimal(std::span<const double> values) {
  return std::any_of(values.begin(), values.end(),
                     [](double value) { return value < 0 || !IsWhole(value); });
}

}  // namespace zanbar::sections
