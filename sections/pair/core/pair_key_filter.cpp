// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_key_filter.h"

namespace zanbar::sections::pair {

// Judges a key by its code alone; backspace (8), space (32) and delete (127) fall outside 33 to
// 126 and pass.
bool PassesValueFilter(char32_t key) {
  if (key < 33 || key > 126) return true;
  return (key >= U'0' && key <= U'9') || key == U'-' || key == U'.';
}

}  // namespace zanbar::sections::pair
