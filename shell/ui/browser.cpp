// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/browser.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <string>

#include "entry/ui/desktop_opener.h"
#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "shell/core/web_pages.h"
#include "shell/ui/web_addresses.h"

namespace zanbar::shell::ui {
namespace {

// "The web browser could not be opened to show the page:"
constexpr std::string_view kNoBrowser = "عفوا.. تعذر فتح متصفح الانترنت لعرض الصفحة:";
// "The help page was not found beside the program:"
constexpr std::string_view kNoHelpPage = "عفوا.. لم يتم العثور على صفحة المساعدة بجوار البرنامج:";

// The page with its numbers as the program shows them, written where the browser can read it,
// its pictures and links taken from beside the program; the page itself when it cannot be
// written.
QString ShownCopy(const QString& path) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) return path;
  const entry::FileText page = entry::ui::ReadFileAt(path, entry::ui::kPageCaps);
  if (!page.Read()) return path;
  QString html = entry::ui::ShownHtml(entry::ui::ToQt(page.text));
  const QString base = QStringLiteral("<base href=\"%1\">")
                           .arg(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + '/')
                                    .toString(QUrl::FullyEncoded)
                                    .toHtmlEscaped());
  // The browser numbers the page's lists itself, in the digits chosen too.
  const QString lists = entry::ui::ShownDigits::Setting().Current() == entry::Digits::ArabicIndic
                            ? QStringLiteral("<style>ol { list-style-type: arabic-indic; }</style>")
                            : QString();
  const qsizetype head = html.indexOf(QLatin1String("<head>"), 0, Qt::CaseInsensitive);
  html.insert(head < 0 ? 0 : head + 6, base + lists);
  QSaveFile copy(folder + QStringLiteral("/") + QFileInfo(path).fileName());
  if (!copy.open(QIODevice::WriteOnly) || copy.write(html.toUtf8()) < 0 || !copy.commit())
    return path;
  return copy.fileName();
}

}  // namespace

bool OpenWithBrowserWatched(const QUrl& page, const std::function<void()>& failed) {
  return entry::ui::OpenWithDesktopHandlerWatched(page, {QStringLiteral("text/html")}, failed);
}

WatchedOpener& HelpPageOpener() {
  static WatchedOpener opener = &OpenWithBrowserWatched;
  return opener;
}

// Works out which desktop handlers suit the page and passes them on with it. It is the default
// opener of the two functions below, which take another in its place and rely only on its true or
// false.
bool OpenWithBrowser(const QUrl& page) {
  // An https page asks for x-scheme-handler/https and text/html, a page on disk for text/html
  // alone.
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
                  const std::function<void(const QString&)>& showInProgram,
                  const WatchedOpener& open) {
  const QString path = entry::ui::ProgramFile(kHelpPageFile);
  if (!QFileInfo(path).isFile()) {
    messages.ShowMessage(std::string(kNoHelpPage) + "\n" + entry::ui::FromQt(path));
    return;
  }
  const auto inProgram = [showInProgram, path] { showInProgram(path); };
  if (!open(QUrl::fromLocalFile(ShownCopy(path)), inProgram)) inProgram();
}

}  // namespace zanbar::shell::ui
