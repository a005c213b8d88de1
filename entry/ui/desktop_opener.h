// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QUrl>
#include <functional>

namespace zanbar::entry::ui {

// Opens the address with the desktop's application for it; false when nothing opened it.
// The desktop's opener starts, and so reports success, even when no application takes the
// type and nothing opens; so the desktop is asked first (xdg-mime) which application would
// take any of the given types, and an address none of them has is not handed on. Without
// xdg-mime to ask, the opener decides alone.
bool OpenWithDesktopHandler(const QUrl& address, const QStringList& types);

// As OpenWithDesktopHandler, and the desktop's opener (xdg-open) is watched: when it ends
// with an error, because the application it started could not show the address (a browser
// that will not run as root), failed is called, later, from the event loop.
bool OpenWithDesktopHandlerWatched(const QUrl& address, const QStringList& types,
                                   const std::function<void()>& failed);

}  // namespace zanbar::entry::ui
