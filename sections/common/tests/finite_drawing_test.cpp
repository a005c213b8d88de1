// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever numbers the boxes hold, every section's graph reaches the sheet with finite
// coordinates inside the clipping square.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "entry/core/windowless_messages.h"
#include "graph/core/clipped_sheet.h"
#include "graph/core/sheet_ops.h"
#include "sections/common/core/headless_section.h"
#include "sections/section_table.h"

namespace zanbar::sections {
namespace {

bool InSquare(double value) { return std::abs(value) <= graph::kFarthestSheetUnit; }

bool Bounded(const graph::SheetOp& op) {
  using namespace graph::sheet_op;
  if (const auto* line = std::get_if<Line>(&op))
    return InSquare(line->sx1) && InSquare(line->sy1) && InSquare(line->sx2) && InSquare(line->sy2);
  if (const auto* point = std::get_if<Point>(&op))
    return InSquare(point->sx) && InSquare(point->sy);
  if (const auto* circle = std::get_if<Circle>(&op))
    return InSquare(circle->sx) && InSquare(circle->sy) && InSquare(circle->radius);
  return true;
}

// Each box in turn holds the extreme value, the others a small one; and every box at once.
std::vector<std::vector<std::string>> ExtremeBoxes(size_t boxes) {
  std::vector<std::vector<std::string>> sets;
  for (const char* extreme : {"1e308", "-1e308", "3.4e38", "1e-308"}) {
    sets.emplace_back(boxes, extreme);
    for (size_t box = 0; box < boxes; ++box) {
      std::vector<std::string> values(boxes, "1");
      values[box] = extreme;
      sets.push_back(values);
    }
  }
  return sets;
}

TEST(FiniteDrawing, EveryGraphDrawsInsideTheSquareOnExtremeBoxes) {
  for (const Section& section : AllSections()) {
    if (section.graphButton.empty()) continue;
    std::vector<std::vector<std::string>> sets = ExtremeBoxes(section.boxes.size());
    // Found by fuzzing: a line's end overflowed SheetY to an infinity.
    if (section.command == "system") sets.push_back({"8", "0", "0", "1e308", "5", "1"});
    for (const auto& values : sets) {
      std::string named(section.command);
      for (const auto& value : values) named += " " + value;
      SCOPED_TRACE(named);
      entry::KeptMessages messages;
      graph::SheetRecorder sheet;
      RunSectionCommand(section, Verb::Graph, values, messages, sheet);
      for (const auto& op : sheet.ops)
        std::visit([](const auto& drawn) { EXPECT_TRUE(Bounded(drawn)) << drawn; }, op);
    }
  }
}

}  // namespace
}  // namespace zanbar::sections
