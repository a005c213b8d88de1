// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QUrl>
#include <functional>

#include "entry/core/messages.h"

namespace zanbar::shell::ui {

// Hands an address to the desktop's browser; false when no browser could be started.
using UrlOpener = std::function<bool(const QUrl&)>;

// Opens the page in the desktop's browser. When none can be started the pupil is told so,
// and the program goes on.
void OpenInBrowser(const QUrl& page, entry::Messages& messages,
                   const UrlOpener& open = &QDesktopServices::openUrl);

// The help page beside the program, opened as a local file. A missing page is reported
// rather than handed to the browser.
void OpenHelpPage(entry::Messages& messages, const UrlOpener& open = &QDesktopServices::openUrl);

}  // namespace zanbar::shell::ui
