// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Box texts of every magnitude for the soundness tests, from a seeded generator.
#include <random>
#include <string>

namespace zanbar::sections::testing {

// The values are held in single precision and written with seven digits: each printed
// number is within 6e-7 of its own value, and 2e-6 of the terms leaves room for the roundings
// between.
inline constexpr long double kSingleDigits = 2e-6L;

// Three significant digits, either sign, within a thousandfold of ten to the given power; one
// in eight is 0.
inline std::string RandomNumber(std::mt19937& random, int power) {
  if (random() % 8 == 0) return "0";
  const unsigned digits = 100 + random() % 900;
  const int exponent = power + static_cast<int>(random() % 7) - 3;
  return std::string(random() % 2 ? "-" : "") + std::to_string(digits / 100) + "." +
         std::to_string(digits % 100 / 10) + std::to_string(digits % 10) + "e" +
         std::to_string(exponent);
}

// Ten to a power from −50 to 40. Half the equations take one for all their numbers, so that
// their solution is ordinary however extreme the numbers; half one for each number.
inline int RandomPower(std::mt19937& random) { return static_cast<int>(random() % 91) - 50; }

}  // namespace zanbar::sections::testing
