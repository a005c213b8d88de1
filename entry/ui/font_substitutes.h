// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::entry::ui {

// The installed fonts behind the window fonts' designed names.
void RegisterFontSubstitutes();

}  // namespace zanbar::entry::ui
