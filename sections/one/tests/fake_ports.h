#pragma once

#include <string>
#include <vector>

#include "entry/core/command_item.h"
#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_port.h"
#include "output/core/solution_port.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::sections::testing {

// Records command-state writes and picture-window closes in one log, so tests see their order.
class RecordingHost : public Host {
 public:
  void SetCommand(entry::CommandItem item, bool enabled) override {
    log.push_back(std::string(entry::CommandItemName(item)) + (enabled ? " on" : " off"));
  }
  void UnloadPictureWindows() override { log.emplace_back("unload pictures"); }

  std::vector<std::string> log;
};

// Records every sheet operation by name.
class RecordingSheet : public graph::SheetPort {
 public:
  void Clear() override { log.emplace_back("clear"); }
  void SetPenWidth(int pixels) override { log.push_back("width " + std::to_string(pixels)); }
  void SetLineStyle(graph::LineStyle style) override {
    log.push_back("style " + std::to_string(static_cast<int>(style)));
  }
  void SetPenColour(graph::Rgb) override { log.emplace_back("colour"); }
  void Line(double, double, double, double) override { log.emplace_back("line"); }
  void Line(double, double, double, double, graph::Rgb) override { log.emplace_back("line"); }
  void Point(double, double) override { log.emplace_back("point"); }
  void Circle(double, double, double) override { log.emplace_back("circle"); }
  void SetBackground(graph::Rgb) override { log.emplace_back("background"); }

  std::vector<std::string> log;
};

// Keeps the solution text and counts how often the window was shown.
class RecordingSolution : public output::SolutionPort {
 public:
  void Show() override { ++shown; }
  void SetText(std::string_view value) override { text = std::string(value); }
  std::string Text() override { return text; }

  int shown = 0;
  std::string text;
};

// Everything a section's handlers may reach, recorded.
struct FakePorts {
  entry::testing::RecordingMessages messages;
  RecordingSheet sheet;
  RecordingSolution solution;
  RecordingHost host;
  Ports ports{messages, sheet, solution, host};

  // True while no handler has shown, drawn or written anything outside its window.
  bool Untouched() const {
    return messages.shown.empty() && messages.asked.empty() && sheet.log.empty() &&
           solution.shown == 0 && solution.text.empty() && host.log.empty();
  }
};

}  // namespace zanbar::sections::testing
