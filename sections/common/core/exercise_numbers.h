// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "sections/common/core/random.h"

namespace zanbar::sections {

// The helpers every section's exercise maker shares: numbers of the kind each level wants,
// and the box texts they are typed as.

// The values as typed into the boxes, in the program's own number format.
std::vector<std::string> BoxTexts(std::initializer_list<double> values);

// Exact numbers for the makers: a value counted in fortieths (so halves, quarters, eighths and
// tenths are all whole counts), which a box shows only when it has one decimal at most.
using Fortieths = long long;
inline constexpr Fortieths kFortieths = 40;
constexpr Fortieths Whole(long long value) { return value * kFortieths; }
constexpr Fortieths Halves(long long halves) { return halves * (kFortieths / 2); }
constexpr Fortieths Tenths(long long tenths) { return tenths * (kFortieths / 10); }
// Whether the value has one decimal at most, and so can stand in a box exactly.
constexpr bool InTenths(Fortieths value) { return value % (kFortieths / 10) == 0; }
double ValueOf(Fortieths value);
// The product of two counts of fortieths, in fortieths; exact where it is a whole count.
constexpr Fortieths Times(Fortieths a, Fortieths b) { return a * b / kFortieths; }
constexpr bool TimesExact(Fortieths a, Fortieths b) { return a * b % kFortieths == 0; }
// The box texts of values with one decimal at most, written from their digits ("-1.5", "3"),
// never from a binary fraction.
std::vector<std::string> ExactBoxTexts(std::initializer_list<Fortieths> values);

// Whether a value is whole, or has at most one decimal.
bool IsWhole(double value);
bool HasOneDecimalAtMost(double value);

// A whole number from low to high, zero left out.
int NonZeroBetween(Random& random, int low, int high);
// A number of tenths from low to high that is not whole.
double FractionalTenths(Random& random, int lowTenths, int highTenths);
// A number of halves from low to high, zero left out.
double NonZeroHalves(Random& random, int lowHalves, int highHalves);

// An advanced exercise shows a negative or a decimal number among its boxes.
bool HasNegativeOrDecimal(std::span<const double> values);

}  // namespace zanbar::sections
