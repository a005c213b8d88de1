// SPDX-License-Identifier: GPL-3.0-or-later
// On a classroom laptop's screen (1366 × 768, given to the offscreen platform by this test
// program's own run), with every window beside the work open, the help page shown inside the
// program finds no room of its own: it covers the windows beside the work, never the work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "entry/tests/recording_messages.h"
#include "sections/common/ui/entry_window.h"
#include "sections/section_table.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_section.h"
#include "shell/core/window_id.h"
#include "shell/ui/browser.h"
#include "shell/ui/help_page_window.h"
#include "shell/ui/main_window.h"

namespace zanbar::shell::ui {
namespace {

TEST(CrowdedScreen, TheHelpPageCoversTheWindowsBesideTheWorkNotTheWork) {
  ASSERT_EQ(QApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
  // No browser takes the page: it is shown in the program's own window.
  const WatchedOpener saved = HelpPageOpener();
  HelpPageOpener() = [](const QUrl&, const std::function<void()>&) { return false; };
  entry::testing::RecordingMessages messages;
  MainWindow window(&messages);
  window.setGeometry(QApplication::primaryScreen()->availableGeometry());
  window.show();
  window.Load();
  const sections::Section& section = *sections::FindSection(sections::system::kCommand);
  window.Choose(section, false);
  const WindowId entryWindow = EntryWindowOf(section);
  auto* entry = window.Entry(entryWindow);
  const char* const values[] = {"2", "1", "5", "1", "-1", "1"};
  for (size_t box = 0; box < std::size(values); ++box)
    entry->SetText(sections::system::kCoefficientBoxes[box], values[box]);
  QTest::mouseClick(qobject_cast<QPushButton*>(entry->Control(sections::system::kSolveButton)),
                    Qt::LeftButton);
  for (const char* item : {"mnucheck", "mnusetb", "mnuinfo", "mnuhelp2"}) window.RunMenuItem(item);
  HelpPageOpener() = saved;
  HelpPageWindow* help = nullptr;
  for (QWidget* own : QApplication::topLevelWidgets())
    if (auto* page = qobject_cast<HelpPageWindow*>(own); page && page->isVisible()) help = page;
  ASSERT_TRUE(help);
  const QRect shown = help->frameGeometry();
  EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(shown));
  for (WindowId work : {WindowId::SheetWindow, WindowId::StripWindow, entryWindow}) {
    QMdiSubWindow* frame = window.Frame(work);
    ASSERT_TRUE(frame);
    const QRect place(frame->mdiArea()->viewport()->mapToGlobal(frame->pos()), frame->size());
    EXPECT_FALSE(shown.intersects(place)) << WindowName(work);
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zanbar::shell::ui
