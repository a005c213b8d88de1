// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "entry/core/messages.h"

namespace zanbar::shell::ui {

// Hands an address to the desktop's browser; false when no browser could be started.
using UrlOpener = std::function<bool(const QUrl&)>;

// The desktop's browser for the address: one the desktop names for web pages (or for HTML
// files, for a page on disk), started; false when it names none or none starts.
bool OpenWithBrowser(const QUrl& page);

// Opens the page in the desktop's browser. When none can be started the pupil is told so,
// and the program goes on.
void OpenInBrowser(const QUrl& page, entry::Messages& messages,
                   const UrlOpener& open = &OpenWithBrowser);

// Hands a page on disk to the desktop's browser and calls failed, later, when the browser
// does not show it after all (it ends with an error); false when none could be started.
using WatchedOpener = std::function<bool(const QUrl&, const std::function<void()>& failed)>;
bool OpenWithBrowserWatched(const QUrl& page, const std::function<void()>& failed);

// What the help page is handed to: OpenWithBrowserWatched, or a test's own.
WatchedOpener& HelpPageOpener();

// The help page beside the program, opened in the desktop's browser as a copy with its
// numbers shown as the program shows them (in the private cache folder, its pictures still
// read from beside the program), or, when no browser takes it or the browser fails to show
// it, shown inside the program by showInProgram (given the page's path). A missing page is
// reported rather than handed on.
void OpenHelpPage(entry::Messages& messages,
                  const std::function<void(const QString&)>& showInProgram,
                  const WatchedOpener& open = HelpPageOpener());

}  // namespace zanbar::shell::ui
