// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window's memory: the tutor's resident memory before the window opens, at its
// peak while a worksheet of 500 quadratics is made and its first page shown, and after the
// window is closed; then the peak of writing that worksheet as PDF and as OpenDocument text.
// Goals: every peak under 100 MB, and after closing within 5 MB of before.
#include <malloc.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "entry/core/windowless_messages.h"
#include "entry/ui/application_setup.h"
#include "worksheet/ui/worksheet_files.h"
#include "worksheet/ui/worksheet_window.h"

namespace {

using zanbar::worksheet::ui::WorksheetWindow;

// VmRSS or VmHWM from /proc/self/status, in megabytes.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
  return 0;
}

// Memory the program let go goes back to the system, as the tutor does when idle.
double Settled() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  malloc_trim(0);
  return Megabytes("VmRSS");
}

void StartPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

WorksheetWindow* MadeWorksheet(zanbar::entry::Messages& messages, int count) {
  auto* window = new WorksheetWindow(messages, nullptr);
  window->SectionChoice()->setCurrentIndex(window->SectionChoice()->findData("quadratic"));
  window->CountChoice()->setValue(count);
  window->show();
  window->MakeWorksheet();
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zanbar::entry::ui::RegisterFontSubstitutes();
  zanbar::entry::ErrorStreamMessages messages;
  delete MadeWorksheet(messages, 10);  // what any first worksheet loads: fonts, pictures
  const double before = Settled();
  StartPeak();
  WorksheetWindow* window = MadeWorksheet(messages, 500);
  const double windowPeak = Megabytes("VmHWM");
  const zanbar::worksheet::AnsweredWorksheet kept = *window->Worksheet();
  window->close();
  delete window;
  const double afterClosing = Settled();
  std::printf("window, 500 quadratics: before %.1f MB, peak %.1f MB, after closing %.1f MB\n",
              before, windowPeak, afterClosing);
  QTemporaryDir folder;
  for (const char* name : {"w.pdf", "w.odt"}) {
    Settled();
    StartPeak();
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    zanbar::worksheet::ui::WriteWorksheet(file, kept, {}, QString(name).endsWith(".pdf"));
    std::printf("writing %s: peak %.1f MB, %.1f MB written\n", name, Megabytes("VmHWM"),
                file.size() / 1048576.0);
  }
  return 0;
}
