#include "output/ui/file_saving.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "entry/ui/dialogs.h"
#include "entry/ui/qt_text.h"
#include "output/core/solution_file.h"

namespace zanbar::output::ui {

using entry::ui::FromQt;
using entry::ui::ToQt;

std::optional<QString> AskSaveTarget(QWidget* parent, const QString& filters,
                                     std::string_view defaultExtension) {
  entry::ui::Dialogs& dialogs = entry::ui::CurrentDialogs();
  const std::optional<QString> chosen =
      dialogs.saveFileName({parent, filters, ToQt(defaultExtension)});
  if (!chosen) return std::nullopt;
  const QString path = ToQt(WithDefaultExtension(FromQt(*chosen), defaultExtension));
  if (QFileInfo::exists(path) && !dialogs.confirmOverwrite(parent, path)) return std::nullopt;
  return path;
}

namespace {

// Every write reached the file: the writer's own, the flush of what is still buffered, and
// none failed on the way (a failed write is remembered as the device's error).
bool WrittenWhole(QFileDevice& file, const std::function<bool(QIODevice&)>& write) {
  return write(file) && file.flush() && file.error() == QFileDevice::NoError;
}

// A device, a pipe or a socket is written in place: replacing it would put a regular file
// where it stood (as root, even over /dev/null).
bool WriteInPlace(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const bool written = WrittenWhole(file, write);
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

// Anything else goes through a temporary beside the target, renamed over it only when the
// whole file is written; until then an existing file stays exactly as it was.
bool WriteThroughTemporary(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // QSaveFile renames even when the last buffered bytes could not be written, as on a full
  // disk; so the flush is checked here and a failure drops the temporary.
  if (!WrittenWhole(file, write)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

bool WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write,
               entry::Messages& messages) {
  const QFileInfo target(path);
  const bool inPlace = target.exists() && !target.isFile() && !target.isDir();
  if (inPlace ? WriteInPlace(path, write) : WriteThroughTemporary(path, write)) return true;
  messages.ShowMessage(FromQt(QString::fromUtf8("تعذر حفظ الملف:\n%1").arg(path)));
  return false;
}

}  // namespace zanbar::output::ui
