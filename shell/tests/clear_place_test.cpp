// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/core/clear_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

// The solution window (its whole text wanted, half its designed height at the least) and the
// check window (ten rows of working wanted, three quarters of its width at the least) opened
// one after the other beside the work: neither covers the work or the other.
TEST(SharedPlace, TheSecondWindowBesideTheWorkFindsRoomWithoutCoveringAnything) {
  const std::vector<Spot> work = {kStrip, kSheet, kEntry};
  const Shrinkable solution{{13, 53, 320, 620}, 320, 200};
  const Shrinkable check{{13, 53, 550, 660}, 412, 430};
  const Spot wide{0, 0, 1326, 720};  // a 1366 × 768 screen's area
  const struct {
    const char* name;
    Shrinkable first, second;
    Spot area;
    Spot firstPlaced, secondPlaced;
  } cases[] = {
      // Right of the entry window 562 pixels across, too narrow for both side by side; below
      // the sheet 235 pixels, too short for the check window: it takes the column whole and
      // the solution goes below the sheet at its smallest, as near as it can to where it was.
      // (Stacked in the column the check window would be 201 pixels shorter.)
      {"wide screen, the solution then the check",
       solution,
       check,
       wide,
       {438, 485, 320, 200},
       {764, 53, 550, 660}},
      {"wide screen, the check then the solution",
       check,
       solution,
       wide,
       {764, 53, 550, 660},
       {13, 485, 320, 200}},
      // Right of the entry window 476 pixels across: the check window five steps narrower
      // (464) and whole in height there, the solution three steps shorter (463) below the
      // sheet, where 475 pixels are free: more room for the two than the check window alone
      // below the sheet (seven steps shorter, 459) beside the whole solution.
      {"tall screen, the solution then the check",
       solution,
       check,
       kArea,
       {438, 485, 320, 463},
       {764, 53, 464, 660}},
      // The check window first stands right of the entry window at five steps narrower; the
      // solution below the sheet as above, where it stays clear of the check window unmoved.
      {"tall screen, the check then the solution",
       check,
       solution,
       kArea,
       {764, 53, 464, 660},
       {13, 485, 320, 463}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Spot first =
        FittedPlace(c.first.spot, c.first.smallestWidth, c.first.smallestHeight, c.area, work, 6);
    const SharedPlaces placed = SharedPlace(
        c.second, {first, c.first.smallestWidth, c.first.smallestHeight}, c.area, work, 6);
    EXPECT_EQ(placed.present, c.firstPlaced);
    EXPECT_EQ(placed.incoming, c.secondPlaced);
    for (const auto& [spot, shrinkable] :
         {std::pair{placed.present, c.first}, std::pair{placed.incoming, c.second}}) {
      EXPECT_TRUE(spot.Inside(c.area));
      EXPECT_GE(spot.width, shrinkable.smallestWidth);
      EXPECT_GE(spot.height, shrinkable.smallestHeight);
      for (const Spot& w : work) EXPECT_FALSE(spot.Overlaps(w));
    }
    EXPECT_FALSE(placed.present.Overlaps(placed.incoming));
  }
}

// Where a window already there need not give up room, it stays as it is.
TEST(SharedPlace, LeavesTheWindowAlreadyThereWhenTheNewOneFits) {
  const std::vector<Spot> work = {kStrip, kSheet, kEntry};
  const Shrinkable present{{764, 53, 314, 354}, 314, 177};
  const SharedPlaces placed = SharedPlace({{13, 53, 314, 354}, 314, 177}, present, kArea, work, 6);
  EXPECT_EQ(placed.present, present.spot);
  EXPECT_EQ(placed.incoming, (Spot{13, 485, 314, 354}));
}

// Placed afresh together, worked out by hand without gaps: a free column 400 pixels across
// right of the work, the whole area's height (400) down.
TEST(ArrangeClear, PlacesEveryWindowClearWhereSomeOrderLeavesRoomForAll) {
  const Spot area{0, 0, 700, 400};
  const std::vector<Spot> work = {{0, 0, 300, 400}};
  const struct {
    const char* name;
    std::vector<Shrinkable> windows;
    std::optional<std::vector<Spot>> placed;
  } cases[] = {
      // At its wanted size the first takes the whole column and the second finds no room; at
      // its smallest it leaves the lower half, where the second goes, and cannot grow into it.
      {"the first would take the whole column",
       {{{300, 0, 400, 400}, 400, 200}, {{300, 0, 400, 200}, 400, 200}},
       std::vector<Spot>{{300, 0, 400, 200}, {300, 200, 400, 200}}},
      // The second in the first's way wanted higher up: the first order that fits both at their
      // wanted sizes keeps them there.
      {"both fit as wanted",
       {{{300, 0, 400, 150}, 400, 150}, {{300, 250, 400, 150}, 200, 100}},
       std::vector<Spot>{{300, 0, 400, 150}, {300, 250, 400, 150}}},
      // Smaller than wanted where the other leaves room: the tall one at its smallest, 250
      // down, and the other grown from its smallest, 100, to the 150 left below it.
      {"both made smaller",
       {{{300, 0, 400, 400}, 400, 250}, {{300, 0, 400, 300}, 400, 100}},
       std::vector<Spot>{{300, 0, 400, 250}, {300, 250, 400, 150}}},
      {"no room for both at their smallest",
       {{{300, 0, 400, 400}, 400, 300}, {{300, 0, 400, 200}, 400, 200}},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ArrangeClear(c.windows, area, work, 0), c.placed);
  }
}

// The four windows beside the two-equation section's work on a 1366 × 768 screen, as the check
// window comes last (its area, work and wanted spots as the program has them): placed one by
// one, the check window finds no room, though there is for all four.
TEST(ArrangeClear, FourWindowsOnTheWideScreen) {
  const Spot area{0, 0, 1329, 728};
  const std::vector<Spot> work = {{0, 0, 767, 27}, {570, 27, 188, 456}, {113, 27, 453, 453}};
  const std::vector<Shrinkable> windows = {{{764, 360, 322, 547}, 322, 205},  // solution
                                           {{133, 50, 333, 304}, 333, 173},   // graph settings
                                           {{249, 27, 310, 179}, 310, 179},   // about
                                           {{0, 27, 568, 668}, 426, 453}};    // check
  std::vector<Spot> taken = work;
  for (size_t i = 0; i + 1 < windows.size(); ++i)
    taken.push_back(FittedPlace(windows[i].spot, windows[i].smallestWidth,
                                windows[i].smallestHeight, area, taken, 6));
  const Spot checkAlone = FittedPlace(windows.back().spot, 426, 453, area, taken, 6);
  EXPECT_TRUE(std::any_of(taken.begin(), taken.end(),
                          [&](const Spot& t) { return t.Overlaps(checkAlone); }));

  const auto placed = ArrangeClear(windows, area, work, 6);
  ASSERT_TRUE(placed);
  for (size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(i);
    const Spot& spot = (*placed)[i];
    EXPECT_TRUE(spot.Inside(area));
    EXPECT_GE(spot.width, windows[i].smallestWidth);
    EXPECT_GE(spot.height, windows[i].smallestHeight);
    EXPECT_LE(spot.width, windows[i].spot.width);
    EXPECT_LE(spot.height, windows[i].spot.height);
    for (const Spot& w : work) EXPECT_FALSE(spot.Overlaps(w));
    for (size_t j = i + 1; j < windows.size(); ++j) EXPECT_FALSE(spot.Overlaps((*placed)[j]));
  }
}

}  // namespace
}  // namespace zanbar::shell
