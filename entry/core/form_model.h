// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <string>

#include "entry/core/form_design.h"
#include "entry/core/form_port.h"

namespace zanbar::entry {

// A window without a screen: the texts and flags of a designed window, with its change
// handler. The command line and the tests run the sections' handlers on it.
class FormModel : public FormPort {
 public:
  using ChangeHandler = std::function<void(std::string_view box)>;

  explicit FormModel(const FormDesign& design, ChangeHandler onChange = {});

  void SetChangeHandler(ChangeHandler onChange) { onChange_ = std::move(onChange); }
  // Runs on every write of a box's text from code or typing, changed or not.
  void SetWriteHandler(ChangeHandler onWrite) { onWrite_ = std::move(onWrite); }

  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  std::vector<std::string_view> TextBoxes() const override;
  bool Enabled(std::string_view control) const override;
  void SetEnabled(std::string_view control, bool enabled) override;
  bool Visible(std::string_view control) const override;
  void SetVisible(std::string_view control, bool visible) override;

 private:
  struct State {
    std::string text;
    bool enabled = true;
    bool visible = true;
  };
  State& At(std::string_view control);
  const State& At(std::string_view control) const;

  const FormDesign& design_;
  std::map<std::string, State, std::less<>> controls_;
  ChangeHandler onChange_;
  ChangeHandler onWrite_;
};

}  // namespace zanbar::entry
