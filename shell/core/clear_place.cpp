// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/clear_place.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace zanbar::shell {
namespace {

bool IsClear(const Spot& spot, const Spot& area, std::span<const Spot> taken) {
  return spot.Inside(area) &&
         std::none_of(taken.begin(), taken.end(), [&](const Spot& t) { return spot.Overlaps(t); });
}

}  // namespace

Spot ClearPlace(const Spot& designed, const Spot& area, std::span<const Spot> taken, int gap) {
  if (IsClear(designed, area, taken)) return designed;
  // A clear spot, if there is one, can be pushed against an edge of the area or of a taken
  // spot on each axis: those lines are the only candidates needed.
  std::vector<int> lefts = {designed.left, area.left + gap, area.Right() - designed.width - gap};
  std::vector<int> tops = {designed.top, area.top + gap, area.Bottom() - designed.height - gap};
  for (const Spot& t : taken) {
    lefts.insert(lefts.end(), {t.Right() + gap, t.left - designed.width - gap, t.left});
    tops.insert(tops.end(), {t.Bottom() + gap, t.top - designed.height - gap, t.top});
  }
  std::optional<Spot> nearest;
  long shortest = std::numeric_limits<long>::max();
  for (int left : lefts)
    for (int top : tops) {
      const Spot spot{left, top, designed.width, designed.height};
      const long distance = std::labs(left - designed.left) + std::labs(top - designed.top);
      if (distance < shortest && IsClear(spot, area, taken)) {
        nearest = spot;
        shortest = distance;
      }
    }
  return nearest.value_or(designed);
}

}  // namespace zanbar::shell
