// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/font_substitutes.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace zanbar::entry::ui {

// Gives Qt fallback families for five font names: where a named family is not installed, its list
// is tried in order, so the order within each list is the order of preference.
void RegisterFontSubstitutes() {
  QFont::insertSubstitutions("Traditional Arabic", {"Amiri", "Noto Naskh Arabic"});
  QFont::insertSubstitutions("Arabic Transparent", {"Noto Sans Arabic", "DejaVu Sans"});
  QFont::insertSubstitutions("Tahoma", {"Noto Sans Arabic", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Noto Sans Arabic"});
  QFont::insertSubstitutions("Arial", {"DejaVu Sans", "Noto Sans Arabic"});
}

}  // namespace zanbar::entry::ui
