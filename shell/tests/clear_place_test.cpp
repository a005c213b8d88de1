// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/clear_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

namespace zanbar::shell {

void PrintTo(const Spot& spot, std::ostream* out) {
  *out << "(" << spot.left << ", " << spot.top << ") " << spot.width << "x" << spot.height;
}

namespace {

// A 1280 × 1024 screen's area with the strip along the top, the sheet and an entry window.
const Spot kArea{0, 0, 1240, 960};
const Spot kStrip{0, 0, 770, 27};
const Spot kSheet{113, 27, 452, 452};
const Spot kEntry{570, 27, 188, 452};

TEST(ClearPlace, MovesOffTheWorkOnlyWhenItMustAndStaysNearItsDesign) {
  const std::vector<Spot> work = {kStrip, kSheet, kEntry};
  const Spot solution{13, 53, 314, 354};
  const struct {
    const char* name;
    Spot designed;
    std::vector<Spot> taken;
    Spot area;
    Spot placed;
  } cases[] = {
      {"already clear", {800, 40, 314, 354}, work, kArea, {800, 40, 314, 354}},
      {"over the sheet: nearest clear spot, beside the entry window",
       solution,
       work,
       kArea,
       {13, 485, 314, 354}},
      {"clear of a window already there too: beside the entry window",
       solution,
       {kStrip, kSheet, kEntry, {13, 485, 314, 354}},
       kArea,
       {764, 53, 314, 354}},
      {"no room on a small screen: as designed", solution, work, {0, 0, 770, 500}, solution},
      {"nothing taken", solution, {}, kArea, solution},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClearPlace(c.designed, c.area, c.taken, 6), c.placed);
  }
}

// Whatever the layout, the window lands either clear of everything and inside the area, or,
// when there is no such spot among those tried, exactly where it was designed.
TEST(ClearPlace, NeverCoversTheWorkWhenItMoves) {
  std::mt19937 random(1);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int layout = 0; layout < 2000; ++layout) {
    std::vector<Spot> taken;
    for (int count = below(5); count > 0; --count)
      taken.push_back({below(1000), below(800), 20 + below(500), 20 + below(500)});
    const Spot designed{below(900), below(700), 50 + below(400), 50 + below(400)};
    const Spot placed = ClearPlace(designed, kArea, taken, 6);
    if (placed == designed) continue;
    SCOPED_TRACE(layout);
    EXPECT_TRUE(placed.Inside(kArea));
    EXPECT_EQ(placed.width, designed.width);
    EXPECT_EQ(placed.height, designed.height);
    for (const Spot& t : taken) EXPECT_FALSE(placed.Overlaps(t));
  }
}

// A window that may be smaller takes the largest size that stands clear, and only where none
// does, the wanted spot inside the area.
TEST(FittedPlace, ShrinksBeforeItCoversAndNeverLeavesTheArea) {
  const std::vector<Spot> work = {kStrip, kSheet, kEntry};
  // A 1024 × 768 screen's area: below the sheet 220 pixels are free across the whole width.
  const Spot small{0, 0, 984, 704};
  const struct {
    const char* name;
    Spot wanted;
    int smallestWidth, smallestHeight;
    Spot area;
    Spot placed;
  } cases[] = {
      {"room for the whole, where only beside the entry window is tall enough",
       {13, 53, 314, 600},
       314,
       354,
       kArea,
       {764, 53, 314, 600}},
      {"a tall one on the large screen: beside the entry window, whole",
       {13, 53, 314, 900},
       314,
       354,
       kArea,
       {764, 53, 314, 900}},
      // Steps of (354 − 150) / 8 pixels: 227 is too tall for the 213 free below the sheet.
      {"the small screen: shorter, below the sheet",
       {13, 53, 314, 354},
       314,
       150,
       small,
       {13, 485, 314, 201}},
      {"the small screen, not to be made smaller: over the work",
       {13, 53, 314, 354},
       314,
       354,
       small,
       {13, 53, 314, 354}},
      {"taller than the area: cut to it", {13, 53, 314, 2000}, 314, 2000, small, {13, 0, 314, 704}},
      // On a 1366 × 768 screen, steps of (820 − 480) / 8 pixels across: 523 is the widest of
      // them in the 550 right of the strip, and the page keeps its whole height.
      {"a wide page on the wide screen: narrower, right of the strip, as tall",
       {100, 6, 820, 690},
       480,
       400,
       {0, 0, 1326, 704},
       {776, 6, 523, 690}},
      {"wider than the area and off its edge: cut and moved in",
       {500, 600, 1200, 300},
       1200,
       300,
       small,
       {0, 404, 984, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FittedPlace(c.wanted, c.smallestWidth, c.smallestHeight, c.area, work, 6), c.placed);
  }
}

}  // namespace
}  // namespace zanbar::shell
