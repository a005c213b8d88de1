// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/form_port.h"
#include "entry/core/messages.h"

namespace zanbar::sections::quadratic {

// Texts both solutions share.
inline constexpr std::string_view kEnterConstants = "يجب ادخال قيم الثوابت";
inline constexpr std::string_view kEmptySet = "مجموعة خالية";  // "empty set"

struct Coefficients {
  double a = 0, b = 0, c = 0;
};

// True when a coefficient box still holds the blank mark; then it has shown the two
// messages that ask for the constants.
bool ReportBlankCoefficient(entry::FormPort& form, entry::Messages& messages);

// The three boxes as numbers; throws NumberError when one is not a number.
Coefficients ReadCoefficients(entry::FormPort& form);

}  // namespace zanbar::sections::quadratic
