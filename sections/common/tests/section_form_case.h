// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What every section's entry window is tested for alike. Each section's own tests/ folder
// registers its case; the shared tests (section_forms_test.cpp) run every registered case,
// and fail for a section of the table that registered none.
namespace zanbar::sections::testing {

using Names = std::vector<std::string_view>;

struct BoxText {
  std::string_view box;
  std::string_view text;
};

struct SectionFormCase {
  std::string_view command;
  // The window as drawn: its name, outer size and font family (empty: the default font).
  std::string_view windowName;
  int width, height;
  std::string_view fontFamily;
  // The text boxes in design order.
  Names textBoxes;
  // What the load handler writes to the command state, in order, and the controls it disables.
  std::vector<std::string> loadWrites;
  Names disabledByLoad;
  // The clear button; what is typed before it is pressed; the boxes whose change handler runs,
  // in order; and every text box after it. Then the same for pressing it again.
  std::string_view clearButton;
  std::vector<BoxText> typed;
  Names clearChanges;
  std::vector<BoxText> afterClear;
  Names secondClearChanges;
  std::vector<BoxText> afterSecondClear;
  // The quick-help ("م") and exercise ("ت") buttons and the pictures they show.
  std::string_view quickHelpButton, quickHelpPicture;
  std::string_view exercisesButton, exercisesPicture;
};

inline void PrintTo(const SectionFormCase& formCase, std::ostream* out) {
  *out << formCase.command;
}

// Every command write of a section that offers the whole graph toolbar, in the order its load
// handler writes them.
inline const std::vector<std::string> kGraphSectionWrites = {
    "mnusetb on",  "mnuimage on", "mnusavetext on", "mnucls on",     "\"copy1\" on", "\"copy2\" on",
    "\"list\" on", "\"cls\" on",  "\"help\" on",    "\"zanbar\" on", "list on"};

// Registers a section's case, once, from a namespace-scope object of the section's tests.
struct RegisteredFormCase {
  explicit RegisteredFormCase(SectionFormCase (*makeCase)());
};

// Every registered case, in the order registered.
const std::vector<SectionFormCase>& RegisteredFormCases();

}  // namespace zanbar::sections::testing
