// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/random.h"

namespace zanbar::sections {

// Advances a 64-bit state by a fixed step and returns a scrambled copy; unsigned overflow simply
// wraps.
std::uint64_t Random::Next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  std::uint64_t mixed = state_;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
  return mixed ^ (mixed >> 31);
}

int Random::Between(int low, int high) {
  // From 3 to 5 the span is 3, so remainders 0 to 2 give 3, 4 or 5; high must not be below low.
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  return low + static_cast<int>(Next() % span);
}

}  // namespace zanbar::sections
