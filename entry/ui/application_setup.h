// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "entry/ui/font_substitutes.h"

class QApplication;

namespace zanbar::entry::ui {

// Qt's own Arabic texts for the standard buttons and dialogs (Yes, No, OK, Cancel, the file
// and colour dialogs). False when the translations are not installed.
bool InstallQtArabicTranslations(QApplication& app);

// Words without their shortcut marks: each "&" goes, and "&&" (a written ampersand) becomes
// "&".
QString WithoutShortcutMarks(const QString& words);

// Right-to-left layout, the font substitutes, the application's name and font.
void ConfigureApplication(QApplication& app);

}  // namespace zanbar::entry::ui
