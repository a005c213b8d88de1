// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace zanbar::shell {

// A window's place in the main window's area, in pixels.
struct Spot {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Overlaps(const Spot& other) const {
    return left < other.Right() && other.left < Right() && top < other.Bottom() &&
           other.top < Bottom();
  }
  bool Inside(const Spot& area) const {
    return left >= area.left && top >= area.top && Right() <= area.Right() &&
           Bottom() <= area.Bottom();
  }
  bool operator==(const Spot&) const = default;
};

// Where a window goes so that it covers none of the taken spots (the pupil's work and the
// windows already beside it): its designed spot when that is clear, else the clear spot
// inside the area nearest to it, set `gap` pixels off the windows it stands beside. Where
// the area has no such room, the designed spot.
Spot ClearPlace(const Spot& designed, const Spot& area, std::span<const Spot> taken, int gap);

// As ClearPlace for a window that may be made smaller, down to the smallest size given: of the
// sizes from the wanted one down in even steps, one with a clear spot, placed there; fewest
// steps first, and keeping the height before the width.
// Where none has, the wanted spot made to fit inside the area, which it may cover work in.
Spot FittedPlace(const Spot& wanted, int smallestWidth, int smallestHeight, const Spot& area,
                 std::span<const Spot> taken, int gap);

// A window that may be made smaller: where it is, or is wanted, and its smallest size.
struct Shrinkable {
  Spot spot;
  int smallestWidth = 0;
  int smallestHeight = 0;
};

// Where a window coming in and one already beside the work both go.
struct SharedPlaces {
  Spot incoming;
  Spot present;
};

// As FittedPlace for the incoming window, where the one already present gives up room rather
// than have either cover anything: made smaller in even steps, keeping its top left corner and
// its height before its width, until the incoming one finds room (the two then share a column,
// one above the other); or moved, down to its smallest size, clear of the incoming one placed
// as if alone, where that leaves the two more room together. Where neither way has room, the
// present one stays as it was and the incoming one is placed as by FittedPlace.
SharedPlaces SharedPlace(const Shrinkable& incoming, const Shrinkable& present, const Spot& area,
                         std::span<const Spot> work, int gap);

// Every window beside the work placed afresh, one after another, each as by FittedPlace clear of
// the work and of those placed before it; or each at its smallest size, nearest its wanted spot,
// and then grown towards its wanted size, keeping its top left corner, as far as it stays clear.
// Of the orders tried (every order for up to five windows; else the order given, the largest
// first, the smallest first and the tallest first), both ways, the one where all stand clear with
// the most room together, the first such on a tie. The spots in the order of the windows given;
// nothing where no order tried leaves them all clear.
std::optional<std::vector<Spot>> ArrangeClear(std::span<const Shrinkable> windows, const Spot& area,
                                              std::span<const Spot> work, int gap);

}  // namespace zanbar::shell
