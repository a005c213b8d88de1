// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>

#include "entry/core/messages.h"
#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {

QString WithoutShortcutMarks(const QString& words) {
  QString whole;
  whole.reserve(words.size());
  for (qsizetype i = 0; i < words.size(); ++i) {
    // A mark goes unless another follows it, so of "&&" the first stays and the second goes. The
    // size test comes first so that a trailing "&" is not compared with a character past the end.
    const bool mark = words[i] == u'&' && (i + 1 == words.size() || words[i + 1] != u'&');
    if (!mark) whole.append(words[i]);
  }
  return whole;
}

namespace {

// Qt's Arabic words with their shortcut letters underlined ("ا&حفظ"): the underline stops
// the letters joining and cuts the word apart, so Arabic words are given whole. The keys
// Enter and Escape still answer a dialog.
class WholeArabicWords : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    QString words = QTranslator::translate(context, sourceText, disambiguation, n);
    // An untranslated text comes back empty and holds no Arabic letter, so it is returned as it is
    // and Qt falls back to the source words.
    const bool arabic = std::any_of(words.cbegin(), words.cend(), [](QChar letter) {
      return letter.script() == QChar::Script_Arabic;
    });
    return arabic ? WithoutShortcutMarks(words) : words;
  }
};

}  // namespace

bool InstallQtArabicTranslations(QApplication& app) {
  // The application owns the translator as its parent; one that fails to load is deleted at once.
  auto* translator = new WholeArabicWords(&app);
  if (!translator->load(QStringLiteral("qtbase_ar"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QApplication::installTranslator(translator);
}

void ConfigureApplication(QApplication& app) {
  // The program's name as the desktop knows it: X11's window class, which the menu entry's
  // StartupWMClass names, is ASCII. Windows and message boxes carry their own Arabic titles;
  // a display name would be added to the end of every title that differs from it (the exit
  // question's, the worksheet window's), so none is set.
  app.setApplicationName(QStringLiteral("zanbar"));
  app.setLayoutDirection(Qt::RightToLeft);
  RegisterFontSubstitutes();
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  app.setFont(font);
}

}  // namespace zanbar::entry::ui
