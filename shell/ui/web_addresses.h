// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstddef>
#include <string>
#include <vector>

namespace zanbar::shell::ui {

// The program's web site and its maker's, as a school sets them; an empty address hides
// every button, item and label that would lead there.
struct WebAddresses {
  QUrl product;
  QUrl maker;
  // Each settings file that is there but could not be read, a message in Arabic naming it.
  std::vector<std::string> problems;
};

// No school's page needs a longer address; a setting of 100 kB is not an address.
inline constexpr qsizetype kLongestWebAddress = 2000;

// An address as a settings file gives it: only an absolute http or https address with a host
// and no user name or password, of at most kLongestWebAddress characters, is taken, so a
// setting can open a web page and nothing else; empty otherwise.
QUrl AcceptedWebAddress(const QString& text);

// The address and its host as the program shows them: an international domain in its ASCII
// form ("xn--..."), as a settings file writes it, never decoded into letters that may only
// look like another site's.
QString ShownAddress(const QUrl& address);
QString ShownHost(const QUrl& address);

// The settings files, in the order they are read: the pupil's (~/.config/zanbar/zanbar.conf),
// then the computer's (/etc/xdg/zanbar/zanbar.conf), as XDG_CONFIG_HOME and XDG_CONFIG_DIRS
// name their folders.
QStringList SettingsFiles();

// The addresses under [web] (keys product and maker), each from the first of the files that
// sets it. A file is read within caps, like every file the program reads; one that is there but
// cannot be read (a folder, a device, too large) is passed over with a problem.
WebAddresses ReadWebAddressesFrom(const QStringList& files);
WebAddresses ReadWebAddresses();

}  // namespace zanbar::shell::ui
