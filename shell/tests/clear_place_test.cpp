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

}  // namespace
}  // namespace zanbar::shell
