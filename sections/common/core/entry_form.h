// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string_view>

#include "entry/core/command_item.h"
#include "entry/core/form_design.h"
#include "entry/core/form_port.h"
#include "entry/core/messages.h"
#include "graph/core/sheet_port.h"
#include "output/core/solution_port.h"

namespace zanbar::sections {

// What an entry window's handlers may touch outside their own window.
class Host {
 public:
  virtual ~Host() = default;
  virtual void SetCommand(entry::CommandItem item, bool enabled) = 0;
  // Closes the quick-help and exercise picture windows.
  virtual void UnloadPictureWindows() = 0;
  // Shows the picture file, from beside the program, in the quick-help or exercise window.
  virtual void ShowPicture(entry::PictureWindow window, std::string_view pictureFile) = 0;
  // Opens the window that checks the pupil's own working against this section's equation.
  virtual void ShowCheckWindow() = 0;
};

struct Ports {
  entry::Messages& messages;
  graph::SheetPort& sheet;  // touching the sheet loads it
  output::SolutionPort& solution;
  Host& host;
};

void ApplyCommandWrites(Host& host, const entry::CommandWrites& writes);

// What a graph section's window turns on as it loads: every switchable command.
entry::CommandWrites GraphSectionCommands();

// The behaviour of one section's entry window, apart from any screen. One object lives as
// long as its window; the section state it keeps dies with it.
class EntryForm {
 public:
  virtual ~EntryForm() = default;
  virtual const entry::FormDesign& Design() const = 0;
  // Load handler, after the window's controls exist with their designed texts.
  virtual void Load(entry::FormPort& form, Ports& ports) = 0;
  virtual void Unload(Ports&) {}
  virtual void TextChanged(entry::FormPort& form, std::string_view box) = 0;
  // Runs the button's click handler; true when it reached its end, false when it stopped on a
  // check or its error branch.
  virtual bool Click(entry::FormPort& form, std::string_view button, Ports& ports) = 0;
  // Key filter: false discards the typed character before it reaches the box.
  virtual bool AcceptKey(entry::FormPort&, std::string_view /*box*/, char32_t /*key*/) {
    return true;
  }
};

// A click on a button of an entry window: a picture button shows its picture and the check
// button opens the check window, through the host; any other button runs the form's own
// handler, drawing through a graph::ClippedSheet. True when the handler reached its end.
bool ClickButton(EntryForm& form, entry::FormPort& port, std::string_view button, Ports& ports);

}  // namespace zanbar::sections
