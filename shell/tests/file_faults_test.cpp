// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader of a file (a teacher's list, the settings, a picture, the help page) given what
// a name may lead to instead of a file: each answers at once with the reason in Arabic, and
// none blocks, floods the memory or throws.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>
#include <string>

#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"
#include "shell/ui/help_page_window.h"
#include "shell/ui/web_addresses.h"
#include "worksheet/core/exercise_list.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::FromQt;

// What each reader says of the path; empty when it read the file.
const struct Reader {
  const char* name;
  std::function<std::string(const std::string& path)> read;
  std::function<std::string(const std::string& path, const std::string& why)> says;
} kReaders[] = {
    {"list", [](const std::string& path) { return worksheet::ReadExerciseListFile(path).refusal; },
     [](const std::string& path, const std::string& why) {
       return "تعذر قراءة ملف التمارين: " + path + " (" + why + ")";
     }},
    {"settings",
     [](const std::string& path) {
       const auto web = ReadWebAddressesFrom({QFile::decodeName(path.c_str())});
       return web.problems.empty() ? std::string() : web.problems.front();
     },
     [](const std::string& path, const std::string& why) {
       return "تعذر قراءة ملف الإعدادات: " + path + " (" + why + ")";
     }},
    {"picture",
     [](const std::string& path) {
       std::string problem;
       entry::ui::ReadPictureAt(QFile::decodeName(path.c_str()), problem);
       return problem;
     },
     [](const std::string&, const std::string& why) { return why; }},
    {"help page",
     [](const std::string& path) {
       HelpPageWindow window;
       window.ShowPage(QFile::decodeName(path.c_str()));
       const std::string text = FromQt(window.Page().toPlainText());
       return text.starts_with("تعذر") ? text : std::string();
     },
     [](const std::string& path, const std::string& why) {
       return "تعذر عرض صفحة المساعدة: " + path + " (" + why + ")";
     }},
};

TEST(FileFaults, EveryReaderAnswersEveryFaultWithItsReason) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string base = FromQt(folder.path());
  // A FIFO nobody writes: a plain open would wait for a writer for ever. As root no file is
  // unreadable by its permissions; this one cannot be read by anyone.
  const std::string fifo = base + "/list.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = base + "/large.htm";
  {
    QFile file(QFile::decodeName(large.c_str()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(64 * 1024 * 1024));  // sparse: no disk is used
  }
  const struct {
    std::string path;
    std::string why;
  } faults[] = {
      {base, "هذا مجلد وليس ملفا"},
      {"/dev/zero", "هذا ليس ملفا عاديا"},
      {fifo, "هذا ليس ملفا عاديا"},
      {"/proc/self/mem", "حدث خطأ أثناء قراءة الملف"},  // an I/O error on the first read
      {"/proc/self/clear_refs", "حدث خطأ أثناء قراءة الملف"},
  };
  for (const auto& reader : kReaders) {
    for (const auto& fault : faults) {
      SCOPED_TRACE(std::string(reader.name) + ": " + fault.path);
      EXPECT_EQ(reader.read(fault.path), reader.says(fault.path, fault.why));
    }
    SCOPED_TRACE(std::string(reader.name) + ": 64 MB");
    const std::string said = reader.read(large);
    EXPECT_NE(said.find("حجم الملف أكبر من"), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace zanbar::shell::ui
