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
