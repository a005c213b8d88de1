// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_coefficients.h"

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "sections/quadratic/core/quadratic_design.h"

namespace zanbar::sections::quadratic {

// Looks for blank coefficient boxes and turns the three texts into numbers, as two separate steps
// so that a caller can stop on a blank before parsing throws. The search ends at the first blank
// box, so several blanks show the two messages once.
bool ReportBlankCoefficient(entry::FormPort& form, entry::Messages& messages) {
  for (auto box : {kCoefficientA, kCoefficientB, kCoefficientC}) {
    if (form.Text(box) == entry::BlankMark) {
      messages.ShowMessage(kEnterConstants);
      messages.ShowMessage(entry::kCheckTheData);
      return true;
    }
  }
  return false;
}

// Does not judge the values: a of 0 is returned like any other number.
Coefficients ReadCoefficients(entry::FormPort& form) {
  return {entry::ParseNumber(form.Text(kCoefficientA)),
          entry::ParseNumber(form.Text(kCoefficientB)),
          entry::ParseNumber(form.Text(kCoefficientC))};
}

}  // namespace zanbar::sections::quadratic
