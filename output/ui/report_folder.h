// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace zanbar::output::ui {

// The folder the reports are written to: zanbar/ in the user's cache (XDG_CACHE_HOME, or
// ~/.cache). Empty when the cache has no place.
QString ReportFolder();

// The same folder, made for the user alone when missing. Empty when it cannot be made.
QString MakeReportFolder();

// Removes the folder's reports (zanbar-report-*.odt) last written a day or more before `now`, but
// none that a program (the word processor that shows it) still holds open. Returns how many it
// removed.
int RemoveOldReports(const QString& folder, const QDateTime& now);

}  // namespace zanbar::output::ui
