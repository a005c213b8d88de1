// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/ui/qt_messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <utility>

#include "entry/ui/application_setup.h"
#include "entry/ui/qt_text.h"

namespace zanbar::entry::ui {
namespace {

// What a modal message box looked like while it was open; it is then answered with the
// given button.
struct SeenBox {
  QString title;
  int width = 0;
  QStringList buttons;
};

// The call in open blocks while its box is up, so the answer is queued beforehand and runs inside
// the box's own event loop. open must therefore show a modal QMessageBox that has the answer
// button.
SeenBox WhileOpen(const std::function<void()>& open, QMessageBox::StandardButton answer) {
  SeenBox seen;
  QTimer::singleShot(0, [&seen, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen.title = box->windowTitle();
    seen.width = box->width();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    // The click comes last because it closes the box and lets open() return; whatever is wanted
    // from the box must be read before it.
    box->button(answer)->click();
  });
  open();
  return seen;
}

bool HasArabicLetter(const QString& text) {
  // One character from U+0600 to U+06FF is enough; Arabic presentation forms lie in other blocks
  // and do not count.
  for (QChar ch : text)
    if (ch.unicode() >= 0x0600 && ch.unicode() <= 0x06FF) return true;
  return false;
}

// The title bar shows the title in the title-bar font, bold, beside its icon and buttons.
int TitleWidth(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + 100;
}

TEST(QtMessages, ShortMessagesStillShowTheWholeTitle) {
  QWidget parent;
  QtMessages messages(&parent);
  // Both texts are short, so that the width has to come from the title and not from the message.
  for (const char* text : {"!", "عفوا"}) {
    SCOPED_TRACE(text);
    const SeenBox shown = WhileOpen([&] { messages.ShowMessage(text); }, QMessageBox::Ok);
    EXPECT_EQ(FromQt(shown.title), ApplicationTitle);
    EXPECT_GE(shown.width, TitleWidth(shown.title));
    const SeenBox asked = WhileOpen(
        [&] { EXPECT_TRUE(messages.AskYesNo(text, "زنبار فى حل المعادلات")); }, QMessageBox::Yes);
    EXPECT_GE(asked.width, TitleWidth(asked.title));
  }
}

TEST(QtMessages, ShortcutMarksLeaveWordsWhole) {
  // In "&&&ا" the first two marks are each followed by another "&" and stay, while the third
  // stands before a letter and goes, leaving "&&ا".
  const std::pair<const char*, const char*> cases[] = {
      {"ا&حفظ", "احفظ"},
      {"&نعم", "نعم"},
      {"اسم &الملف:", "اسم الملف:"},
      {"حفظ && فتح", "حفظ & فتح"},
      {"نعم&", "نعم"},
      {"&&&ا", "&&ا"},
      {"", ""},
      {"لا شيء", "لا شيء"},
  };
  for (const auto& [marked, whole] : cases)
    EXPECT_EQ(FromQt(WithoutShortcutMarks(QString::fromUtf8(marked))), whole) << marked;
}

// Qt's own buttons and dialogs speak Arabic once its translations are installed.
TEST(QtMessages, StandardButtonsSpeakArabic) {
  auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
  // Stops here when the translation file cannot be loaded, since every later check depends on it.
  ASSERT_TRUE(InstallQtArabicTranslations(app));
  QWidget parent;
  QtMessages messages(&parent);
  const SeenBox shown = WhileOpen([&] { messages.ShowMessage("عفوا"); }, QMessageBox::Ok);
  const SeenBox asked =
      WhileOpen([&] { messages.AskYesNo("عفوا", "زنبار فى حل المعادلات"); }, QMessageBox::No);
  // Neither message box has a Cancel button, so its word is taken from a button box of its own.
  QDialogButtonBox cancel(QDialogButtonBox::Cancel);
  QStringList buttons = shown.buttons + asked.buttons;
  buttons << cancel.button(QDialogButtonBox::Cancel)->text();
  // OK, Yes, No and Cancel make four; the count keeps the loops below from passing on an empty
  // list.
  EXPECT_EQ(buttons.size(), 4);
  for (const QString& text : buttons) EXPECT_TRUE(HasArabicLetter(text)) << FromQt(text);
  // No underlined letter cuts a word apart, here or in the file dialog.
  for (const QString& text : shown.buttons + asked.buttons)
    EXPECT_FALSE(text.contains('&')) << FromQt(text);
  for (const char* words : {"&Save", "&Open", "File &name:"}) {
    // The words must match Qt's source texts exactly, marks included. An unknown text comes back
    // unchanged, which the Arabic check then catches.
    const QString arabic = QCoreApplication::translate("QFileDialog", words);
    EXPECT_TRUE(HasArabicLetter(arabic)) << words;
    EXPECT_FALSE(arabic.contains('&')) << FromQt(arabic);
  }
  // The application outlives this test, so its translators are taken out again and later tests
  // find Qt's default words.
  for (QTranslator* translator : app.findChildren<QTranslator*>()) {
    QApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace
}  // namespace zanbar::entry::ui
