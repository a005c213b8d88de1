// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/problem.h"
#include "entry/core/form_model.h"
#include "sections/common/core/entry_form.h"
#include "sections/common/core/section.h"

namespace zanbar::sections {

// A section's entry window without a screen: its behaviour and its boxes wired to the change
// handler, on the given ports. It remembers which boxes a handler changed.
class HeadlessSection {
 public:
  HeadlessSection(std::unique_ptr<EntryForm> form, Ports& ports);

  // The load handler, as the window runs it when it opens.
  void Load() { form_->Load(model_, ports_); }

  // Types a whole text into a box as the pupil would: one change.
  void Type(std::string_view box, std::string_view text) { model_.SetText(box, text); }
  bool Click(std::string_view button) { return ClickButton(*form_, model_, button, ports_); }
  std::string Text(std::string_view box) const { return model_.Text(box); }

  EntryForm& Form() { return *form_; }
  entry::FormModel& Model() { return model_; }
  // The boxes whose change handler ran, in order.
  const std::vector<std::string>& Changes() const { return changes_; }
  // Whether the box was written, changed or not, since the last ForgetChanges.
  bool Written(std::string_view box) const;
  void ForgetChanges() {
    changes_.clear();
    writes_.clear();
  }

 private:
  std::unique_ptr<EntryForm> form_;
  Ports& ports_;
  std::vector<std::string> changes_;
  std::vector<std::string> writes_;
  entry::FormModel model_;
};

enum class Verb { Solve, Graph };

struct CommandOutcome {
  bool completed = false;             // every handler that ran reached its end
  std::optional<std::string> output;  // what the command prints, when a handler wrote it
  std::string solutionText;           // the solution window's text at the end
};

// Runs a section's solve or graph command as its window would: the values typed into the
// section's boxes in order, then its button; a graph command then presses the projections
// button when it is enabled, as the pupil could. Command state and picture windows do not
// exist here.
CommandOutcome RunSectionCommand(const Section& section, Verb verb,
                                 const std::vector<std::string>& values, entry::Messages& messages,
                                 graph::SheetPort& sheet);

// The checker's problem for the section's boxes, read as the section's solve command reads
// them: a solve that stops refuses the check with the solve's own message, so the checker
// never judges against boxes the section itself would not solve. A box left blank (which the
// checker may allow, as the assumed x) is solved as 0.
check::Problem CheckProblemOf(const Section& section, std::span<const std::string> boxes);

}  // namespace zanbar::sections
