// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/help_page_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextList>
#include <QUrl>
#include <QVBoxLayout>
#include <string>

#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"

namespace zanbar::shell::ui {
namespace {

// Qt numbers a list only in 0–9: in Arabic-Indic digits each numbered list gets its numbers as
// text at the start of its items, in the style of the text around them, and no numbers of its own.
void NumberListsInArabicIndic(QTextDocument& document) {
  QList<QTextList*> lists;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (QTextList* list = block.textList();
        list && list->format().style() == QTextListFormat::ListDecimal && !lists.contains(list))
      lists.append(list);
  for (QTextList* list : lists) {
    const int items = list->count();
    for (int item = 0; item < items; ++item) {
      const QTextBlock block = list->item(item);
      QTextCursor cursor(block);
      cursor.insertText(entry::ui::Shown(std::to_string(item + 1) + ".") + QChar(u' '),
                        block.charFormat());
    }
    QTextListFormat format = list->format();
    format.setStyle(QTextListFormat::ListStyleUndefined);
    list->setFormat(format);
  }
}

// The page read within caps, like every file the program reads (a page that cannot be read
// shows why instead), with its numbers shown as the program's windows show them.
class ShownPageBrowser : public QTextBrowser {
 public:
  explicit ShownPageBrowser(QWidget* parent) : QTextBrowser(parent) {}

  // Qt takes text-align: right as the side a line ends on, which in right-to-left text is the
  // left; the page means the right, as a browser shows it.
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    QTextBrowser::doSetSource(name, type);
    QTextCursor cursor(document());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      QTextBlockFormat format = block.blockFormat();
      if ((format.alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignRight) continue;
      format.setAlignment(format.alignment() | Qt::AlignAbsolute);
      cursor.setPosition(block.position());
      cursor.setBlockFormat(format);
    }
    if (entry::ui::ShownDigits::Setting().Current() == entry::Digits::ArabicIndic)
      NumberListsInArabicIndic(*document());
  }

  QVariant loadResource(int type, const QUrl& name) override {
    if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const bool page = type == QTextDocument::HtmlResource;
    const entry::FileText file = entry::ui::ReadFileAt(
        name.toLocalFile(), page ? entry::ui::kPageCaps : entry::ui::kPictureCaps);
    if (file.Read()) {
      if (!page) return QByteArray::fromStdString(file.text);
      return entry::ui::ShownHtml(entry::ui::ToQt(file.text));
    }
    if (!page) return {};
    return QStringLiteral("<p>%1</p>")
        .arg(QString(QString::fromUtf8("تعذر عرض صفحة المساعدة: ") + name.toLocalFile() +
                     QStringLiteral(" (") + entry::ui::ToQt(file.problem) + QStringLiteral(")"))
                 .toHtmlEscaped());
  }
};

}  // namespace

HelpPageWindow::HelpPageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), page_(new ShownPageBrowser(this)) {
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
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, page_,
          &QTextBrowser::reload);
}

void HelpPageWindow::ShowPage(const QString& path) {
  page_->setSource(QUrl::fromLocalFile(path));
  // Brings the view back to the top if the reader had scrolled down.
  page_->moveCursor(QTextCursor::Start);
}

}  // namespace zanbar::shell::ui
