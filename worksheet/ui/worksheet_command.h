// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheet/core/worksheet_order.h"

namespace zanbar::worksheet::ui {

// "zanbar worksheet ...": makes or reads the exercises, answers them and writes the document.
// Each exercise left out is told on stderr, and a long run shows its progress there. Exit
// status: 0 written, 1 written without some exercises, or not written.
int RunWorksheetCommand(const WorksheetOrder& order, char* program);

}  // namespace zanbar::worksheet::ui
