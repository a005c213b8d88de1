#pragma once

class QApplication;

namespace zanbar::entry::ui {

// Right-to-left layout, the substitutes of the window fonts, the application's name.
void ConfigureApplication(QApplication& app);

}  // namespace zanbar::entry::ui
