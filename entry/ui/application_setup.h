#pragma once

class QApplication;

namespace zanbar::entry::ui {

// The installed fonts behind the window fonts' designed names.
void RegisterFontSubstitutes();

// Right-to-left layout, the font substitutes, the application's name and font.
void ConfigureApplication(QApplication& app);

}  // namespace zanbar::entry::ui
