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

// The clear spot nearest the designed one, keeping its size; none when there is no room.
std::optional<Spot> ClearSpot(const Spot& designed, const Spot& area, std::span<const Spot> taken,
                              int gap) {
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
  return nearest;
}

// Steps between the wanted size and the smallest.
constexpr int kShrinkSteps = 8;

// The sizes from the wanted one down to the smallest in even steps, fewest steps first, and of
// those the ones that keep the most height; `visit` returns true to stop.
template <typename Visit>
bool EachSmaller(const Spot& wanted, int smallestWidth, int smallestHeight, Visit visit) {
  const int widthRoom = std::max(0, wanted.width - smallestWidth);
  const int heightRoom = std::max(0, wanted.height - smallestHeight);
  for (int steps = 0; steps <= 2 * kShrinkSteps; ++steps)
    for (int down = std::max(0, steps - kShrinkSteps); down <= std::min(steps, kShrinkSteps);
         ++down) {
      const int across = steps - down;
      if ((across > 0 && widthRoom == 0) || (down > 0 && heightRoom == 0)) continue;
      const Spot smaller{wanted.left, wanted.top, wanted.width - widthRoom * across / kShrinkSteps,
                         wanted.height - heightRoom * down / kShrinkSteps};
      if (visit(smaller)) return true;
    }
  return false;
}

// The largest of the sizes down to the smallest that has a clear spot, placed there.
std::optional<Spot> FittedSpot(const Spot& wanted, int smallestWidth, int smallestHeight,
                               const Spot& area, std::span<const Spot> taken, int gap) {
  std::optional<Spot> found;
  EachSmaller(wanted, smallestWidth, smallestHeight, [&](const Spot& smaller) {
    found = ClearSpot(smaller, area, taken, gap);
    return found.has_value();
  });
  return found;
}

}  // namespace

Spot ClearPlace(const Spot& designed, const Spot& area, std::span<const Spot> taken, int gap) {
  return ClearSpot(designed, area, taken, gap).value_or(designed);
}

Spot FittedPlace(const Spot& wanted, int smallestWidth, int smallestHeight, const Spot& area,
                 std::span<const Spot> taken, int gap) {
  if (auto spot = FittedSpot(wanted, smallestWidth, smallestHeight, area, taken, gap)) return *spot;
  Spot inside = wanted;
  inside.width = std::min(inside.width, area.width);
  inside.height = std::min(inside.height, area.height);
  inside.left = std::clamp(inside.left, area.left, area.Right() - inside.width);
  inside.top = std::clamp(inside.top, area.top, area.Bottom() - inside.height);
  return inside;
}

namespace {

long RoomOf(const Spot& spot) { return long{spot.width} * spot.height; }

// The windows placed in this order; nothing where one finds no clear spot.
std::optional<std::vector<Spot>> ArrangedInOrder(std::span<const Shrinkable> windows,
                                                 std::span<const size_t> order, const Spot& area,
                                                 std::span<const Spot> work, int gap) {
  std::vector<Spot> taken(work.begin(), work.end());
  std::vector<Spot> placed(windows.size());
  for (size_t index : order) {
    const Shrinkable& window = windows[index];
    const auto spot =
        FittedSpot(window.spot, window.smallestWidth, window.smallestHeight, area, taken, gap);
    if (!spot) return std::nullopt;
    placed[index] = *spot;
    taken.push_back(*spot);
  }
  return placed;
}

// The window at its spot, grown towards the wanted size, keeping its top left corner, as far as
// it stays clear; in the steps EachSmaller takes from the wanted size down to its own.
Spot Grown(const Spot& spot, const Spot& wanted, const Spot& area, std::span<const Spot> taken) {
  Spot grown = spot;
  EachSmaller({spot.left, spot.top, std::max(wanted.width, spot.width),
               std::max(wanted.height, spot.height)},
              spot.width, spot.height, [&](const Spot& larger) {
                if (!IsClear(larger, area, taken)) return false;
                grown = larger;
                return true;
              });
  return grown;
}

// The windows placed in this order, at their smallest sizes, each then grown as far as it stays
// clear of the others; nothing where one finds no clear spot.
std::optional<std::vector<Spot>> ArrangedSmallestFirst(std::span<const Shrinkable> windows,
                                                       std::span<const size_t> order,
                                                       const Spot& area, std::span<const Spot> work,
                                                       int gap) {
  std::vector<Shrinkable> smallest(windows.begin(), windows.end());
  for (Shrinkable& window : smallest) {
    window.spot.width = std::min(window.spot.width, window.smallestWidth);
    window.spot.height = std::min(window.spot.height, window.smallestHeight);
  }
  auto placed = ArrangedInOrder(smallest, order, area, work, gap);
  if (!placed) return std::nullopt;
  for (size_t index : order) {
    std::vector<Spot> others(work.begin(), work.end());
    for (size_t other = 0; other < placed->size(); ++other)
      if (other != index) others.push_back((*placed)[other]);
    (*placed)[index] = Grown((*placed)[index], windows[index].spot, area, others);
  }
  return placed;
}

// Beyond this many windows only a few orders are tried.
constexpr size_t kEveryOrderUpTo = 5;

std::vector<std::vector<size_t>> OrdersToTry(std::span<const Shrinkable> windows) {
  std::vector<size_t> order(windows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<std::vector<size_t>> orders;
  if (windows.size() <= kEveryOrderUpTo) {
    do orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return orders;
  }
  orders.push_back(order);
  const auto sortedBy = [&](auto before) {
    std::vector<size_t> sorted = order;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](size_t a, size_t b) { return before(windows[a], windows[b]); });
    orders.push_back(std::move(sorted));
  };
  sortedBy(
      [](const Shrinkable& a, const Shrinkable& b) { return RoomOf(a.spot) > RoomOf(b.spot); });
  sortedBy([](const Shrinkable& a, const Shrinkable& b) {
    return long{a.smallestWidth} * a.smallestHeight < long{b.smallestWidth} * b.smallestHeight;
  });
  sortedBy([](const Shrinkable& a, const Shrinkable& b) { return a.spot.height > b.spot.height; });
  return orders;
}

}  // namespace

std::optional<std::vector<Spot>> ArrangeClear(std::span<const Shrinkable> windows, const Spot& area,
                                              std::span<const Spot> work, int gap) {
  std::optional<std::vector<Spot>> best;
  long bestRoom = -1, wantedRoom = 0;
  for (const Shrinkable& window : windows) wantedRoom += RoomOf(window.spot);
  for (const auto& order : OrdersToTry(windows)) {
    for (auto placed : {ArrangedInOrder(windows, order, area, work, gap),
                        ArrangedSmallestFirst(windows, order, area, work, gap)}) {
      if (!placed) continue;
      long room = 0;
      for (const Spot& spot : *placed) room += RoomOf(spot);
      if (room > bestRoom) {
        best = std::move(placed);
        bestRoom = room;
      }
    }
    if (bestRoom == wantedRoom) break;  // every one at its wanted size: none has more
  }
  return best;
}

SharedPlaces SharedPlace(const Shrinkable& incoming, const Shrinkable& present, const Spot& area,
                         std::span<const Spot> work, int gap) {
  std::vector<Spot> taken(work.begin(), work.end());
  taken.push_back(present.spot);
  const auto fitIncoming = [&](std::span<const Spot> around) {
    return FittedSpot(incoming.spot, incoming.smallestWidth, incoming.smallestHeight, area, around,
                      gap);
  };
  // The present one made smaller where it stands, no more than needed.
  std::optional<SharedPlaces> inPlace;
  EachSmaller(present.spot, present.smallestWidth, present.smallestHeight,
              [&](const Spot& smaller) {
                taken.back() = smaller;
                if (auto spot = fitIncoming(taken)) inPlace = SharedPlaces{*spot, smaller};
                return inPlace.has_value();
              });
  const auto roomOf = [](const Spot& spot) { return long{spot.width} * spot.height; };
  if (inPlace && roomOf(inPlace->incoming) == roomOf(incoming.spot)) return *inPlace;
  // Or the incoming one where it would stand alone, and the present one moved clear of it.
  std::optional<SharedPlaces> moved;
  if (auto spot = fitIncoming(work)) {
    taken.back() = *spot;
    if (auto other = FittedSpot(present.spot, present.smallestWidth, present.smallestHeight, area,
                                taken, gap))
      moved = SharedPlaces{*spot, *other};
  }
  const auto bothRoom = [&](const SharedPlaces& places) {
    return roomOf(places.incoming) + roomOf(places.present);
  };
  if (moved && (!inPlace || bothRoom(*moved) > bothRoom(*inPlace))) return *moved;
  if (inPlace) return *inPlace;
  taken.back() = present.spot;
  return {
      FittedPlace(incoming.spot, incoming.smallestWidth, incoming.smallestHeight, area, taken, gap),
      present.spot};
}

}  // namespace zanbar::shell
