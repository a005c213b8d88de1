#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <string_view>

#include "entry/ui/qt_text.h"

namespace zanbar::shell::ui {

// A file shipped beside the program: pictures, the help page.
inline QString ProgramFile(std::string_view name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(entry::ui::ToQt(name));
}

}  // namespace zanbar::shell::ui
