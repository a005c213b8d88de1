// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/quiet_console.h"

#include <QtGlobal>

namespace zanbar::entry::ui {
namespace {

// Puts a filter in front of Qt's message handler, which then receives only critical and fatal
// messages.
QtMessageHandler defaultHandler = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) defaultHandler(type, context, message);
}

}  // namespace

void QuietQtConsole() {
  QtMessageHandler previous = qInstallMessageHandler(Filter);
  // On a second call the previous handler is Filter itself; storing it would make Filter call
  // itself endlessly.
  if (!defaultHandler) defaultHandler = previous;
}

}  // namespace zanbar::entry::ui
