// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/web_addresses.h"

#include <QSettings>

namespace zanbar::shell::ui {

// Turns settings text into web addresses fit to open. Spaces at the ends are trimmed first,
// because strict parsing would reject them. A missing key reads as an empty string and takes the
// same path as a refused value, so callers have one empty QUrl to test for.
QUrl AcceptedWebAddress(const QString& text) {
  const QUrl address(text.trimmed(), QUrl::StrictMode);
  const QString scheme = address.scheme();
  const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
  return address.isValid() && web && !address.host().isEmpty() ? address : QUrl();
}

WebAddresses ReadWebAddresses() {
  const QSettings settings(QSettings::UserScope, QStringLiteral("zanbar"),
                           QStringLiteral("zanbar"));
  return {.product = AcceptedWebAddress(settings.value("web/product").toString()),
          .maker = AcceptedWebAddress(settings.value("web/maker").toString())};
}

}  // namespace zanbar::shell::ui
