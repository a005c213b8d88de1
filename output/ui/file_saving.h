#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "entry/core/messages.h"

class QIODevice;
class QWidget;

namespace zanbar::output::ui {

// Asks where to save: the save dialog with the given filters, then the default extension
// for a name typed without one, then the overwrite question when that file exists. Nothing
// when the pupil cancels or declines to overwrite.
std::optional<QString> AskSaveTarget(QWidget* parent, const QString& filters,
                                     std::string_view defaultExtension);

// Writes the file through a temporary beside it, so an existing file stays exactly as it was
// until the new one is complete; a device or a pipe is written in place. Every write and the
// flush are checked: when anything fails the pupil is told and false is returned.
bool WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write,
               entry::Messages& messages);

}  // namespace zanbar::output::ui
