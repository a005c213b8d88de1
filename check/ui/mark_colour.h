// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "check/core/verdict.h"

namespace zanbar::check::ui {

// The colour a line's mark is shown in, wherever a pupil's lines are marked.
QColor MarkColour(Mark mark);

}  // namespace zanbar::check::ui
