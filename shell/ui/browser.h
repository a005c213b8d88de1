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

// The help page beside the program, opened as a local file in the desktop's browser, or,
// when no browser takes it, shown inside the program by showInProgram (given the page's
// path). A missing page is reported rather than handed on.
void OpenHelpPage(entry::Messages& messages,
                  const std::function<void(const QString&)>& showInProgram,
                  const UrlOpener& open = &OpenWithBrowser);

}  // namespace zanbar::shell::ui
