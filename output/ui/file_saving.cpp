#include "output/ui/file_saving.h"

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

bool WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write,
               entry::Messages& messages) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && write(file) && file.commit()) return true;
  messages.ShowMessage(FromQt(QString::fromUtf8("تعذر حفظ الملف:\n%1").arg(path)));
  return false;
}

}  // namespace zanbar::output::ui
