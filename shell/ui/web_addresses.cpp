// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/web_addresses.h"

#include <QSettings>
#include <QStandardPaths>

#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"

namespace zanbar::shell::ui {
namespace {

// A school's settings file holds a few lines.
constexpr entry::ReadCaps kSettingsCaps{.bytes = std::size_t{64} * 1024, .lines = 1000};

// Whether the text names a user or a password before its host ("https://user:pass@host/"),
// which a page of the program never needs and a look-alike address uses to mislead.
bool NamesAUser(const QString& text) {
  const qsizetype start = text.indexOf(QStringLiteral("//"));
  if (start < 0) return false;
  const qsizetype end = text.indexOf(QLatin1Char('/'), start + 2);
  return text.mid(start + 2, end < 0 ? -1 : end - start - 2).contains(QLatin1Char('@'));
}

}  // namespace

QUrl AcceptedWebAddress(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() > kLongestWebAddress || NamesAUser(trimmed)) return {};
  const QUrl address(trimmed, QUrl::StrictMode);
  const QString scheme = address.scheme();
  const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
  return address.isValid() && web && !address.host().isEmpty() && address.userInfo().isEmpty()
             ? address
             : QUrl();
}

QString ShownAddress(const QUrl& address) { return address.toString(QUrl::EncodeUnicode); }

QString ShownHost(const QUrl& address) { return address.host(QUrl::EncodeUnicode); }

QStringList SettingsFiles() {
  QStringList files;
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    files << folder + QStringLiteral("/zanbar/zanbar.conf");
  return files;
}

WebAddresses ReadWebAddressesFrom(const QStringList& files) {
  WebAddresses web;
  bool productSet = false, makerSet = false;
  for (const QString& path : files) {
    const entry::FileText file = entry::ui::ReadFileAt(path, kSettingsCaps);
    if (file.missing) continue;
    if (!file.Read()) {
      web.problems.push_back("تعذر قراءة ملف الإعدادات: " + entry::ui::FromQt(path) + " (" +
                             file.problem + ")");
      continue;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (!productSet && settings.contains("web/product")) {
      web.product = AcceptedWebAddress(settings.value("web/product").toString());
      productSet = true;
    }
    if (!makerSet && settings.contains("web/maker")) {
      web.maker = AcceptedWebAddress(settings.value("web/maker").toString());
      makerSet = true;
    }
  }
  return web;
}

WebAddresses ReadWebAddresses() { return ReadWebAddressesFrom(SettingsFiles()); }

}  // namespace zanbar::shell::ui
