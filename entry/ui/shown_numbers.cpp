// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/shown_numbers.h"

#include <QRegularExpression>
#include <QSettings>

#include "entry/core/number_text.h"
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

ShownDigits::ShownDigits()
    : current_(UserSettings().value(kKey).toString() == QLatin1String(kArabicIndic)
                   ? Digits::ArabicIndic
                   : Digits::Western) {}

ShownDigits& ShownDigits::Setting() {
  static ShownDigits setting;
  return setting;
}

void ShownDigits::Choose(Digits digits) {
  UserSettings().setValue(kKey, digits == Digits::ArabicIndic ? kArabicIndic : kWestern);
  if (digits == current_) return;
  current_ = digits;
  emit Changed();
}

QString Shown(std::string_view text) {
  return ToQt(ForDisplay(text, ShownDigits::Setting().Current()));
}

QString WithShownDigits(const QString& typed) {
  const bool arabicIndic = ShownDigits::Setting().Current() == Digits::ArabicIndic;
  QString shown = typed;
  for (QChar& c : shown) {
    const char16_t code = c.unicode();
    int digit = -1;
    if (code >= u'0' && code <= u'9') digit = code - u'0';
    if (code >= u'\u0660' && code <= u'\u0669') digit = code - u'\u0660';
    if (code >= u'\u06F0' && code <= u'\u06F9') digit = code - u'\u06F0';
    if (digit >= 0) c = QChar(static_cast<char16_t>((arabicIndic ? u'\u0660' : u'0') + digit));
    if (code == u'.' || code == u'\u066B') c = arabicIndic ? QChar(u'\u066B') : QChar(u'.');
  }
  return shown;
}

QString Unshown(const QString& shown) {
  QString text = ToQt(WesternDigits(FromQt(shown)));
  text.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
  return text;
}

}  // namespace zanbar::entry::ui
