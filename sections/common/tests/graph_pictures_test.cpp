// SPDX-License-Identifier: GPL-3.0-or-later
// Every section's graphs on a real sheet, one after another on the same sheet as a pupil draws
// them: the sheet paints its blank picture only when it is next drawn on or looked at, and writes
// dots straight into its pixels; neither may show in the pictures. Each is held to a sheet that
// is looked at after every single operation, and a copy of a picture taken at one graph stays
// as it was through the graphs drawn after it.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_ops.h"
#include "graph/ui/sheet_canvas.h"
#include "sections/common/core/exercise_set.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/core/random.h"
#include "sections/section_table.h"

namespace zanbar::sections {
namespace {

constexpr int kExercisesPerLevel = 4;

std::string Joined(const std::vector<std::string>& boxes) {
  std::string text;
  for (const auto& box : boxes) text += (text.empty() ? "" : " ") + box;
  return text;
}

// The same operations onto a sheet whose pictures are looked at after each of them.
void DrawLookingAfterEach(const std::vector<graph::SheetOp>& ops, graph::ui::SheetCanvas& sheet) {
  for (const auto& op : ops) {
    graph::Replay({&op, 1}, sheet);
    static_cast<void>(sheet.Image());
    static_cast<void>(sheet.SharpImage());
  }
}

// Each level's exercises, then every box 0, which some handlers refuse (the sheet left as it
// was) and some draw and wipe again.
std::vector<std::vector<std::string>> GraphsOf(const Section& section) {
  std::vector<std::vector<std::string>> graphs;
  Random random(37);
  for (const auto& level : section.exercises().levels)
    for (int i = 0; i < kExercisesPerLevel; ++i) graphs.push_back(level.make(random));
  graphs.push_back(std::vector<std::string>(section.boxes.size(), "0"));
  graphs.push_back(graphs.front());
  return graphs;
}

TEST(GraphPictures, AreTheSameLookedAtOnlyAtTheEndOrAfterEveryOperation) {
  for (const auto& section : AllSections()) {
    if (section.graphButton.empty() || !section.exercises) continue;
    for (const qreal screenPixelRatio : {1.0, 2.0}) {
      graph::ui::SheetCanvas drawn(screenPixelRatio), lookedAt(screenPixelRatio);
      std::vector<QImage> kept, keptSharp, expected, expectedSharp;
      const auto graphs = GraphsOf(section);
      for (size_t graph = 0; graph < graphs.size(); ++graph) {
        const auto& values = graphs[graph];
        SCOPED_TRACE(std::string(section.command) + " " + Joined(values) + " at ratio " +
                     std::to_string(screenPixelRatio));
        entry::testing::RecordingMessages messages;
        graph::SheetRecorder recorded;
        RunSectionCommand(section, Verb::Graph, values, messages, recorded);
        RunSectionCommand(section, Verb::Graph, values, messages, drawn);
        DrawLookingAfterEach(recorded.ops, lookedAt);
        // Every other graph is drawn over the one before unseen.
        if (graph % 2 == 0) continue;
        ASSERT_EQ(drawn.Image(), lookedAt.Image());
        ASSERT_EQ(drawn.SharpImage(), lookedAt.SharpImage());
        kept.push_back(drawn.Image());
        keptSharp.push_back(drawn.SharpImage());
        expected.push_back(lookedAt.Image().copy());
        expectedSharp.push_back(lookedAt.SharpImage().copy());
      }
      for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(std::string(section.command) + ": the copy kept at graph " +
                     std::to_string(2 * i + 2));
        EXPECT_EQ(kept[i], expected[i]);
        EXPECT_EQ(keptSharp[i], expectedSharp[i]);
      }
    }
  }
}

}  // namespace
}  // namespace zanbar::sections
