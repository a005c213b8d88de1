// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail part-way (a full disk, played by a file-size limit) report it and leave an
// existing file exactly as it was; devices and pipes are written in place, never replaced.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "output/tests/pipe_reader.h"
#include "output/tests/scripted_dialogs.h"
#include "output/tests/solution_sample.h"
#include "output/ui/graph_export.h"
#include "output/ui/report.h"
#include "output/ui/solution_text_export.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::FromQt;

// While it lives, no file of this process may grow past a few bytes, and a write past that
// fails (EFBIG) instead of ending the process: what a full disk does to a save.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit tight = saved_;
    tight.rlim_cur = kBytes;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  static constexpr rlim_t kBytes = 64;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

QByteArray ReadFile(const QByteArray& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return QByteArray::fromStdString(bytes);
}

QImage Sheet() {
  QImage sheet(465, 457, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  return sheet;
}

// The save's message: the name, then why it was not saved.
std::string CouldNotSave(const QByteArray& path, std::string_view why) {
  return FromQt(QString::fromUtf8("تعذر حفظ الملف:\n") + QFile::decodeName(path)) + "\n" +
         std::string(why);
}

// The names in a folder, byte for byte.
std::vector<std::string> Entries(const QTemporaryDir& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
    names.push_back(entry.path().filename().string());
  return names;
}

std::vector<std::string> OnlyName(const QByteArray& path) {
  return {std::filesystem::path(path.toStdString()).filename().string()};
}

// Each way the program writes a file the pupil named, given that name; the file it writes is
// that name followed by the suffix.
struct Writer {
  const char* name;
  std::function<void(const QString& path, entry::Messages&)> write;
  QByteArray suffix = "";
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

const Writer writers[] = {
    {"SaveTextCommand",
     [](const QString& path, entry::Messages& messages) {
       testing::ScriptedDialogs dialogs;
       dialogs.fileName = path;
       dialogs.overwrite = true;
       SaveSolutionText(
           nullptr, [] { return std::string(testing::SampleSolution); }, messages);
     }},
    {"SaveGraphCommand",
     [](const QString& path, entry::Messages& messages) {
       testing::ScriptedDialogs dialogs;
       dialogs.fileName = path;
       dialogs.overwrite = true;
       SaveGraph(nullptr, Sheet, messages);
     }},
    {"SolutionTextFile",
     [](const QString& path, entry::Messages& messages) {
       WriteSolutionTextFile(path, std::string(testing::SampleSolution), messages);
     }},
    {"BitmapFile", [](const QString& path,
                      entry::Messages& messages) { WriteGraphFile(path, Sheet(), messages); }},
    {"PngFile",
     [](const QString& path, entry::Messages& messages) {
       WriteGraphFile(path + ".png", Sheet(), messages);
     },
     ".png"},
    {"NameNotUtf8",
     [](const QString& path, entry::Messages& messages) {
       WriteSolutionTextFile(FileName::FromBytes(QFile::encodeName(path) + "\xff"),
                             std::string(testing::SampleSolution), messages);
     },
     "\xff"},
};

class FailedWrite : public ::testing::TestWithParam<Writer> {};

TEST_P(FailedWrite, IsReportedAndLeavesTheOldFileAsItWas) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The name carries its extension, so the save commands add none.
  const QString named = folder.filePath("kept.bmp");
  const QByteArray target = QFile::encodeName(named) + GetParam().suffix;
  const std::string old(48, 'o');
  std::ofstream(target.toStdString(), std::ios::binary) << old;
  entry::testing::RecordingMessages messages;
  {
    FileSizeLimit full;
    GetParam().write(named, messages);
  }
  EXPECT_EQ(ReadFile(target).toStdString(), old);
  EXPECT_EQ(Entries(folder), OnlyName(target));
  EXPECT_EQ(messages.shown,
            std::vector<std::string>{CouldNotSave(target, "الملف أكبر مما يسمح به النظام")});
}

// A pipe stands where the file is to go; a reader takes what is written.
TEST_P(FailedWrite, PipeIsWrittenInPlaceNotReplaced) {
  QTemporaryDir folder;
  const QString named = folder.filePath("kept.bmp");
  const QByteArray target = QFile::encodeName(named) + GetParam().suffix;
  ASSERT_EQ(mkfifo(target.constData(), 0600), 0);
  testing::FifoReader reader(target.toStdString());
  ASSERT_TRUE(reader.IsOpen());
  entry::testing::RecordingMessages messages;

  GetParam().write(named, messages);

  const std::string received = reader.WriterDone();
  struct stat status {};
  ASSERT_EQ(stat(target.constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_GT(received.size(), 2u);
  EXPECT_EQ(Entries(folder), OnlyName(target));
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Exports, FailedWrite, ::testing::ValuesIn(writers),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                           return std::string(info.param.name);
                         });

TEST(FailedReport, LeavesNoDocumentBehind) {
  QTemporaryDir folder;
  const QByteArray savedTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(folder.path()));
  QImage sheet(465, 457, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  const OpenDocumentText document = BuildReportDocument("report", sheet);
  std::optional<QString> written;
  {
    FileSizeLimit full;
    written = WriteReportDocument(document);
  }
  if (savedTemp.isNull()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", savedTemp);
  }
  EXPECT_EQ(written, std::nullopt);
  EXPECT_TRUE(QDir(folder.path())
                  .isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden));
}

}  // namespace
}  // namespace zanbar::output::ui
