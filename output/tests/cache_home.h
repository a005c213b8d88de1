// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zanbar::output::testing {

// Points XDG_CACHE_HOME at a new empty folder, or at a name under it, for as long as it lives,
// and then puts back what was there.
class CacheHome {
 public:
  explicit CacheHome(const QString& under = QString())
      : saved_(qgetenv("XDG_CACHE_HOME")), hadOne_(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
    qputenv("XDG_CACHE_HOME", QFile::encodeName(under.isEmpty() ? Path() : Path(under)));
  }
  ~CacheHome() {
    if (hadOne_) {
      qputenv("XDG_CACHE_HOME", saved_);
    } else {
      qunsetenv("XDG_CACHE_HOME");
    }
  }
  CacheHome(const CacheHome&) = delete;
  CacheHome& operator=(const CacheHome&) = delete;

  QString Path() const { return folder_.path(); }
  QString Path(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  QByteArray saved_;
  bool hadOne_;
};

}  // namespace zanbar::output::testing
