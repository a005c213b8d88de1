// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "entry/core/command_item.h"
#include "entry/tests/recording_messages.h"
#include "graph/core/sheet_ops.h"
#include "output/core/solution_port.h"
#include "sections/common/core/entry_form.h"

namespace zanbar::sections::testing {

// Records command-state writes and picture-window closes and shows in one log, so tests see
// their order.
class RecordingHost : public Host {
 public:
  void SetCommand(entry::CommandItem item, bool enabled) override {
    log.push_back(std::string(entry::CommandItemName(item)) + (enabled ? " on" : " off"));
  }
  void UnloadPictureWindows() override { log.emplace_back("unload pictures"); }
  void ShowPicture(entry::PictureWindow window, std::string_view file) override {
    const bool quickHelp = window == entry::PictureWindow::QuickHelp;
    log.push_back(std::string(quickHelp ? "quick help " : "exercises ") + std::string(file));
  }
  void ShowCheckWindow() override { log.emplace_back("check window"); }

  std::vector<std::string> log;
};

// Everything a section's handlers may reach, recorded.
struct FakePorts {
  entry::testing::RecordingMessages messages;
  graph::SheetRecorder sheet;
  output::SolutionRecorder solution;
  RecordingHost host;
  Ports ports{messages, sheet, solution, host};

  // True while no handler has shown, drawn or written anything outside its window.
  bool Untouched() const {
    return messages.shown.empty() && messages.asked.empty() && sheet.ops.empty() &&
           solution.shown == 0 && !solution.written && host.log.empty();
  }
};

}  // namespace zanbar::sections::testing
