// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace zanbar::shell::ui {

// The program's web site and its maker's, as a school sets them; an empty address hides
// every button, item and label that would lead there.
struct WebAddresses {
  QUrl product;
  QUrl maker;
};

// An address as a settings file gives it: only an absolute http or https address with a host
// is taken, so a setting can open a web page and nothing else; empty otherwise.
QUrl AcceptedWebAddress(const QString& text);

// The addresses under [web] (keys product and maker) in the pupil's settings file
// (~/.config/zanbar/zanbar.conf) or, where that sets none, the computer's
// (/etc/xdg/zanbar/zanbar.conf).
WebAddresses ReadWebAddresses();

}  // namespace zanbar::shell::ui
