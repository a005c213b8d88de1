// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/form_model.h"

#include <stdexcept>

namespace zanbar::entry {

// Keeps a designed window's texts and flags in memory, keyed by control name, and reports text
// writes to handlers. The constructor fills the map from the design; later access goes through At,
// which throws for an unknown name, where FindControl returns null.
const ControlDesign* FindControl(const FormDesign& form, std::string_view name) {
  for (const auto& control : form.controls)
    if (control.name == name) return &control;
  return nullptr;
}

void ClearTextBoxes(FormPort& form) {
  for (auto box : form.TextBoxes()) form.SetText(box, "");
}

FormModel::FormModel(const FormDesign& design, ChangeHandler onChange)
    : design_(design), onChange_(std::move(onChange)) {
  // If two controls share a name, emplace keeps the first one's text.
  for (const auto& control : design.controls)
    controls_.emplace(std::string(control.name), State{std::string(control.text)});
}

FormModel::State& FormModel::At(std::string_view control) {
  auto it = controls_.find(control);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(control));
  return it->second;
}

const FormModel::State& FormModel::At(std::string_view control) const {
  return const_cast<FormModel*>(this)->At(control);
}

std::string FormModel::Text(std::string_view box) const { return At(box).text; }

void FormModel::SetText(std::string_view box, std::string_view text) {
  auto& state = At(box);
  // Runs before the comparison, so the handler still reads the old text.
  if (onWrite_) onWrite_(box);
  // Stops a change handler that writes the same text back from calling itself without end.
  if (state.text == text) return;
  state.text = std::string(text);
  if (onChange_) onChange_(box);
}

// The views point into the design, which must outlive both them and the model.
std::vector<std::string_view> FormModel::TextBoxes() const {
  std::vector<std::string_view> boxes;
  for (const auto& control : design_.controls)
    if (control.kind == ControlKind::TextBox || control.kind == ControlKind::LockedBox)
      boxes.push_back(control.name);
  return boxes;
}

bool FormModel::Enabled(std::string_view control) const { return At(control).enabled; }
void FormModel::SetEnabled(std::string_view control, bool enabled) {
  At(control).enabled = enabled;
}
bool FormModel::Visible(std::string_view control) const { return At(control).visible; }
void FormModel::SetVisible(std::string_view control, bool visible) {
  At(control).visible = visible;
}

}  // namespace zanbar::entry
