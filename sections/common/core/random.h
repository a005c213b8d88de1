// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zanbar::sections {

// A small generator of our own (splitmix64): a seed makes the same numbers on every system
// and with every library, which the standard distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // A whole number from low to high, both included.
  int Between(int low, int high);
  // True once in `times` on average.
  bool OneIn(int times) { return Between(1, times) == 1; }
  // Any one of the values.
  template <class Value, std::size_t Count>
  Value OneOf(const std::array<Value, Count>& values) {
    return values[static_cast<std::size_t>(Between(0, static_cast<int>(Count) - 1))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace zanbar::sections
