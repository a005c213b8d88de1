// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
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
// With the windows (save_dialogs.cpp): the command line never asks.
std::optional<QString> AskSaveTarget(QWidget* parent, const QString& filters,
                                     std::string_view defaultExtension);

// A file's name as the system spells it: bytes. The windows give Unicode names; the command
// line gives bytes, which need not be UTF-8 and which a QString cannot always hold.
class FileName {
 public:
  // Implicit: every Unicode name the windows give is a file name.
  FileName(const QString& name) : bytes_(QFile::encodeName(name)) {}
  static FileName FromBytes(QByteArray bytes) { return FileName(std::move(bytes)); }

  const QByteArray& Bytes() const { return bytes_; }
  // For messages: the name as near as Unicode can show it.
  QString Shown() const { return QFile::decodeName(bytes_); }
  // The name for Qt's files; nothing when their Unicode names cannot spell these bytes.
  std::optional<QString> QtName() const;

 private:
  explicit FileName(QByteArray bytes) : bytes_(std::move(bytes)) {}
  QByteArray bytes_;
};

// Writes the file through a temporary beside it, so an existing file stays exactly as it was
// until the new one is complete; a device or a pipe is written in place. Every write and the
// flush are checked: when anything fails the pupil is told and false is returned.
bool WriteFile(const FileName& path, const std::function<bool(QIODevice&)>& write,
               entry::Messages& messages);

}  // namespace zanbar::output::ui
