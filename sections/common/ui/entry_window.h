// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "entry/core/form_port.h"
#include "entry/ui/window_design.h"
#include "sections/common/core/entry_form.h"

class QLineEdit;

namespace zanbar::sections::ui {

// A section's entry window built from its designed controls, running the section's
// handlers: changes of the boxes, clicks of the buttons, the key filter.
class EntryWindow : public QWidget, public entry::FormPort {
  Q_OBJECT

 public:
  EntryWindow(std::unique_ptr<EntryForm> form, Ports& ports, QWidget* parent = nullptr);

  entry::ui::WindowDesign Design() const;
  EntryForm& Form() { return *form_; }
  QWidget* Control(std::string_view name) const;

  // The load and unload handlers; the main window runs them as it opens and closes the window.
  void Load();
  void Unload();

  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  std::vector<std::string_view> TextBoxes() const override;
  bool Enabled(std::string_view control) const override;
  void SetEnabled(std::string_view control, bool enabled) override;
  bool Visible(std::string_view control) const override;
  void SetVisible(std::string_view control, bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The labels are fitted again to the window's size once its frame gives it one.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void NameForScreenReaders();
  QWidget* MakeControl(const entry::ControlDesign& design);
  QLineEdit* Box(std::string_view name) const;
  void ShowDigitsAgain();
  void FitLabels();

  std::unique_ptr<EntryForm> form_;
  Ports& ports_;
  std::map<std::string, QWidget*, std::less<>> controls_;
  // The texts of the preview and result boxes as the handlers wrote them.
  std::map<std::string, std::string, std::less<>> lockedTexts_;
};

}  // namespace zanbar::sections::ui
