// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/help_page_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"

namespace zanbar::shell::ui {
namespace {

// A browser that reads the page and its pictures within caps, like every file the program
// reads: a page that cannot be read shows why instead.
class CappedBrowser : public QTextBrowser {
 public:
  explicit CappedBrowser(QWidget* parent) : QTextBrowser(parent) {}

  QVariant loadResource(int type, const QUrl& name) override {
    if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const bool page = type == QTextDocument::HtmlResource;
    const entry::FileText file = entry::ui::ReadFileAt(
        name.toLocalFile(), page ? entry::ui::kPageCaps : entry::ui::kPictureCaps);
    if (file.Read()) return QByteArray::fromStdString(file.text);
    if (!page) return {};
    return QStringLiteral("<p>%1</p>")
        .arg(QString(QString::fromUtf8("تعذر عرض صفحة المساعدة: ") + name.toLocalFile() +
                     QStringLiteral(" (") + entry::ui::ToQt(file.problem) + QStringLiteral(")"))
                 .toHtmlEscaped());
  }
};

}  // namespace

HelpPageWindow::HelpPageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), page_(new CappedBrowser(this)) {
  setObjectName("helpPage");
  setWindowTitle(QString::fromUtf8("مساعدة"));
  setLayoutDirection(Qt::RightToLeft);
  page_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page_);
  // A page's width for reading, and no taller than the screen leaves room for.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  resize(std::min(820, screen.width() - 40), std::min(900, screen.height() - 60));
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

void HelpPageWindow::ShowPage(const QString& path) {
  page_->setSource(QUrl::fromLocalFile(path));
  page_->moveCursor(QTextCursor::Start);
}

}  // namespace zanbar::shell::ui
