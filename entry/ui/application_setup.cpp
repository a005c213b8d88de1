// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "entry/core/messages.h"
#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {

void RegisterFontSubstitutes() {
  QFont::insertSubstitutions("Traditional Arabic", {"Amiri", "Noto Naskh Arabic"});
  QFont::insertSubstitutions("Arabic Transparent", {"Noto Naskh Arabic", "Amiri"});
  QFont::insertSubstitutions("Tahoma", {"Noto Sans Arabic", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Sans Serif", {"DejaVu Sans", "Noto Sans Arabic"});
  QFont::insertSubstitutions("Arial", {"DejaVu Sans", "Noto Sans Arabic"});
}

bool InstallQtArabicTranslations(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_ar"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

void ConfigureApplication(QApplication& app) {
  app.setApplicationName(ToQt(ApplicationTitle));
  app.setLayoutDirection(Qt::RightToLeft);
  RegisterFontSubstitutes();
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  app.setFont(font);
}

}  // namespace zanbar::entry::ui
