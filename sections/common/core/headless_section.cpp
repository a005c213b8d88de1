// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/headless_section.h"

#include <algorithm>

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "entry/core/windowless_messages.h"
#include "graph/core/sheet_ops.h"

namespace zanbar::sections {
namespace {

// Runs a section's form without a screen, with a host that ignores every request.
// RunSectionCommand loads the form, types the values, clears the write record and only then
// clicks, taking its output from the solution recorder or the result box. CheckProblemOf uses such
// a solve as a gate before it asks the section for its problem.
class NoWindows : public Host {
 public:
  void SetCommand(entry::CommandItem, bool) override {}
  void UnloadPictureWindows() override {}
  void ShowPicture(entry::PictureWindow, std::string_view) override {}
  void ShowCheckWindow() override {}
};

}  // namespace

// model_ is declared last, so form_ and both lists exist before it is built; its callbacks hold
// this, so the object must stay where it was made.
HeadlessSection::HeadlessSection(std::unique_ptr<EntryForm> form, Ports& ports)
    : form_(std::move(form)), ports_(ports), model_(form_->Design(), [this](std::string_view box) {
        changes_.emplace_back(box);
        form_->TextChanged(model_, box);
      }) {
  model_.SetWriteHandler([this](std::string_view box) { writes_.emplace_back(box); });
}

bool HeadlessSection::Written(std::string_view box) const {
  return std::find(writes_.begin(), writes_.end(), box) != writes_.end();
}

CommandOutcome RunSectionCommand(const Section& section, Verb verb,
                                 const std::vector<std::string>& values, entry::Messages& messages,
                                 graph::SheetPort& sheet) {
  output::SolutionRecorder solution;
  NoWindows host;
  Ports ports{messages, sheet, solution, host};
  HeadlessSection window(section.makeForm(), ports);
  window.Load();
  // Stops at the shorter list: with two values for three boxes, the third keeps its text from
  // loading.
  for (size_t i = 0; i < values.size() && i < section.boxes.size(); ++i)
    window.Type(section.boxes[i], values[i]);
  // Without this, a result box written while loading or typing would count as written by the
  // click.
  window.ForgetChanges();
  CommandOutcome outcome;
  if (verb == Verb::Solve) {
    outcome.completed = window.Click(section.solveButton);
    if (solution.written) outcome.output = solution.text;
  } else {
    outcome.completed = window.Click(section.graphButton);
    const auto& projections = section.projectionsButton;
    // Read after the graph click, which may change the state. The click stands before the && so
    // that it runs even when the graph handler stopped.
    if (!projections.empty() && window.Model().Enabled(projections))
      outcome.completed = window.Click(projections) && outcome.completed;
    if (!section.resultBox.empty() && window.Written(section.resultBox))
      outcome.output = window.Text(section.resultBox);
  }
  outcome.solutionText = solution.text;
  return outcome;
}

check::Problem CheckProblemOf(const Section& section, std::span<const std::string> boxes) {
  // Missing and blank-marked boxes stay "0": for three boxes, "2" and a blank mark are solved as
  // 2, 0, 0.
  std::vector<std::string> solved(section.boxes.size(), "0");
  for (size_t box = 0; box < boxes.size() && box < solved.size(); ++box)
    if (boxes[box] != entry::BlankMark) solved[box] = boxes[box];
  entry::KeptMessages messages;
  graph::SheetRecorder sheet;
  if (!RunSectionCommand(section, Verb::Solve, solved, messages, sheet).completed) {
    std::string said;
    for (const auto& message : messages.Texts()) {
      if (!said.empty()) said += '\n';
      said += message;
    }
    return check::Refusal(said.empty() ? entry::kCheckTheData : said);
  }
  // Gets the boxes as given, not the zero-filled copy, so the checker can still tell a blank from
  // a 0.
  return section.checkProblem(boxes);
}

}  // namespace zanbar::sections
