// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/browser.h"

#include <QFileInfo>
#include <string>

#include "entry/ui/desktop_opener.h"
#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"
#include "shell/core/web_pages.h"
#include "shell/ui/web_addresses.h"

namespace zanbar::shell::ui {
namespace {

// "The web browser could not be opened to show the page:"
constexpr std::string_view kNoBrowser = "عفوا.. تعذر فتح متصفح الانترنت لعرض الصفحة:";
// "The help page was not found beside the program:"
constexpr std::string_view kNoHelpPage = "عفوا.. لم يتم العثور على صفحة المساعدة بجوار البرنامج:";

}  // namespace

bool OpenWithBrowser(const QUrl& page) {
  const QStringList types = page.isLocalFile()
                                ? QStringList{QStringLiteral("text/html")}
                                : QStringList{QStringLiteral("x-scheme-handler/") + page.scheme(),
                                              QStringLiteral("text/html")};
  return entry::ui::OpenWithDesktopHandler(page, types);
}

void OpenInBrowser(const QUrl& page, entry::Messages& messages, const UrlOpener& open) {
  if (open(page)) return;
  const QString shown = page.isLocalFile() ? page.toLocalFile() : ShownAddress(page);
  messages.ShowMessage(std::string(kNoBrowser) + "\n" + entry::ui::FromQt(shown));
}

void OpenHelpPage(entry::Messages& messages,
                  const std::function<void(const QString&)>& showInProgram, const UrlOpener& open) {
  const QString path = entry::ui::ProgramFile(kHelpPageFile);
  if (!QFileInfo(path).isFile()) {
    messages.ShowMessage(std::string(kNoHelpPage) + "\n" + entry::ui::FromQt(path));
    return;
  }
  if (!open(QUrl::fromLocalFile(path))) showInProgram(path);
}

}  // namespace zanbar::shell::ui
