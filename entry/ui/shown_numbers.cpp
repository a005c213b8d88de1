// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/shown_numbers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {
namespace {

constexpr auto kKey = "display/digits";
constexpr auto kArabicIndic = "arabic-indic";
constexpr auto kWestern = "western";

QSettings UserSettings() {
  return QSettings(QSettings::UserScope, QStringLiteral("zanbar"), QStringLiteral("zanbar"));
}

}  // namespace

// Only the exact stored word "arabic-indic" selects those digits; a missing key or another word
// gives Western.
ShownDigits::ShownDigits()
    : current_(UserSettings().value(kKey).toString() == QLatin1String(kArabicIndic)
                   ? Digits::ArabicIndic
                   : Digits::Western) {}

// Built on the first call, so the settings file is read once and every later caller shares the
// same object.
ShownDigits& ShownDigits::Setting() {
  static ShownDigits setting;
  return setting;
}

void ShownDigits::Choose(Digits digits) {
  // Stored before the comparison, so choosing the digits already in use still writes the key if it
  // was missing.
  UserSettings().setValue(kKey, digits == Digits::ArabicIndic ? kArabicIndic : kWestern);
  if (digits == current_) return;
  // Set before the signal, so a listener that calls Shown already gets the new digits.
  current_ = digits;
  emit Changed();
}

QString Shown(std::string_view text) {
  return ToQt(ForDisplay(text, ShownDigits::Setting().Current()));
}

QString ProgramPicture(std::string_view file) {
  if (ShownDigits::Setting().Current() == Digits::ArabicIndic) {
    QString arabicIndic = ProgramFile("arabic-indic/" + std::string(file));
    if (QFileInfo(arabicIndic).isFile()) return arabicIndic;
  }
  return ProgramFile(file);
}

QString ShownInTypingBox(const QString& typed) {
  return ToQt(ForTypingBox(FromQt(typed), ShownDigits::Setting().Current()));
}

namespace {

// A run of a page's text: its character references kept whole, the rest shown.
QString ShownHtmlText(const QString& text) {
  // Digits inside a reference are code, not text: changing those in "&#215;" would break it.
  static const QRegularExpression reference(QStringLiteral("&#?[A-Za-z0-9]+;"));
  QString shown;
  qsizetype done = 0;
  for (auto match = reference.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    // For "5 &#215; 3" this shows "5 " and copies "&#215;"; the return below shows the remaining "
    // 3".
    shown += Shown(FromQt(text.mid(done, found.capturedStart() - done))) + found.captured();
    done = found.capturedEnd();
  }
  return shown + Shown(FromQt(text.mid(done)));
}

}  // namespace

QString ShownHtml(const QString& html) {
  QString shown;
  bool styleOrScript = false;
  for (qsizetype at = 0; at < html.size();) {
    if (html[at] != u'<') {
      const qsizetype next = html.indexOf(u'<', at);
      // A length of -1 takes the rest of the page when no further tag follows.
      const QString text = html.mid(at, next < 0 ? -1 : next - at);
      shown += styleOrScript ? text : ShownHtmlText(text);
      at += text.size();
      continue;
    }
    const bool comment = html.mid(at, 4) == QLatin1String("<!--");
    const qsizetype close =
        comment ? html.indexOf(QLatin1String("-->"), at) : html.indexOf(u'>', at);
    // Steps past the closing "-->" or ">"; an unclosed tag or comment runs to the page's end and
    // is copied unchanged.
    const qsizetype end = close < 0 ? html.size() : close + (comment ? 3 : 1);
    const QString tag = html.mid(at, end - at);
    const QString name = tag.toLower();
    // Matching only the beginning lets the tag carry attributes. A comment begins with "<!--", so
    // a style tag inside it leaves the flag alone.
    if (name.startsWith(QLatin1String("<style")) || name.startsWith(QLatin1String("<script")))
      styleOrScript = true;
    if (name.startsWith(QLatin1String("</style")) || name.startsWith(QLatin1String("</script")))
      styleOrScript = false;
    shown += tag;
    at = end;
  }
  return shown;
}

}  // namespace zanbar::entry::ui
