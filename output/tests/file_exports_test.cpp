// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "output/tests/scripted_dialogs.h"
#include "output/tests/solution_sample.h"
#include "output/ui/graph_export.h"
#include "output/ui/solution_text_export.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::FromQt;

// Saves the solution text and the graph through a scripted file dialog and checks the folder, the
// questions asked and the messages shown. One parameterized test runs each row of saveCases in a
// fresh temporary folder, while the run and checkWritten callbacks of an Export hide what differs
// between the two savers. A round prepares the target and the scripted answers first, then runs
// the export and compares the outcome with the row. A last test fixes the exact bytes written for
// a text of one space.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function, as it leaves with a plain return. A failure ends this helper
// alone; the calling test goes on.
void WriteOldFile(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("old");
}

// A single red pixel on white shows a shifted or mirrored picture, and red and blue swapped in the
// saved bytes.
QImage MarkedSheet() {
  QImage sheet(465, 457, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  sheet.setPixelColor(100, 200, Qt::red);
  return sheet;
}

// One export as the tests drive it: what its dialog offers, how to run it (counting the reads
// of the window it saves) and what a file it wrote must hold.
struct Export {
  // Ends the generated test's name, so it may hold only letters, digits and underscores and must
  // differ between exports.
  const char* name;
  QString filters;
  QString extension;
  std::function<void(entry::Messages&, int& reads)> run;
  std::function<void(const QString& path)> checkWritten;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const Export& exporter, std::ostream* out) { *out << exporter.name; }

const Export exports[] = {
    {"SolutionText", "Text (*.txt);;word documents (*.doc)", "TXT",
     [](entry::Messages& messages, int& reads) {
       SaveSolutionText(
           nullptr,
           [&reads] {
             ++reads;
             return std::string(testing::SampleSolution);
           },
           messages);
     },
     [](const QString& path) {
       const std::string expected =
           testing::ReadBytes(testing::FixturePath("solution_windows_1256.txt"));
       // Without this, an empty fixture would match a file that cannot be opened, since ReadFile
       // returns no bytes for one.
       ASSERT_FALSE(expected.empty());
       EXPECT_EQ(ReadFile(path).toStdString(), expected);
     }},
    {"Graph", " bmp (*.bmp)", "bmp",
     [](entry::Messages& messages, int& reads) {
       SaveGraph(
           nullptr,
           [&reads] {
             ++reads;
             return MarkedSheet();
           },
           messages);
     },
     [](const QString& path) {
       // A bitmap file starts with the letters BM, so this proves the format from the content and
       // not from the extension.
       EXPECT_TRUE(ReadFile(path).startsWith("BM"));
       const QImage saved(path, "BMP");
       // A picture that fails to load has size 0x0; stopping here keeps the pixel reads below
       // inside the image.
       ASSERT_EQ(saved.size(), QSize(465, 457));
       EXPECT_EQ(saved.pixelColor(100, 200), QColor(Qt::red));
       EXPECT_EQ(saved.pixelColor(101, 200), QColor(Qt::white));
     }},
};

enum class Before { Nothing, OldFile, Folder };
enum class After { Nothing, Written, OldKept, FolderKept };

struct SaveCase {
  const char* name;
  const char* typed;   // nullptr: the pupil cancels the dialog
  const char* target;  // the file aimed at, EXT standing for the default extension
  Before before;
  // The scripted answer to the overwrite question. Rows with Before::Nothing expect no question,
  // so there it plays no part.
  bool overwrite;
  After after;
};

const SaveCase saveCases[] = {
    {"cancel", nullptr, "solution.EXT", Before::Nothing, false, After::Nothing},
    {"bare name gets the extension", "solution", "solution.EXT", Before::Nothing, false,
     After::Written},
    {"other extension kept", "solution.doc", "solution.doc", Before::Nothing, false,
     After::Written},
    {"overwrite declined", "solution", "solution.EXT", Before::OldFile, false, After::OldKept},
    {"overwrite accepted", "solution", "solution.EXT", Before::OldFile, true, After::Written},
    {"target is a folder", "solution", "solution.EXT", Before::Folder, true, After::FolderKept},
};

class FileExport : public ::testing::TestWithParam<Export> {};

TEST_P(FileExport, AsksThenWritesOrLeavesTheFolderAsItWas) {
  const Export& exporter = GetParam();
  for (const SaveCase& c : saveCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // For the text export "solution.EXT" becomes "solution.TXT". "solution.doc" holds no EXT, so
    // it stays as it is for both exports.
    const QString target =
        folder.filePath(QString::fromUtf8(c.target).replace("EXT", exporter.extension));
    if (c.before == Before::OldFile) WriteOldFile(target);
    if (c.before == Before::Folder) {
      // The folder takes the very name the export will aim at; the file inside shows later whether
      // its contents were left alone.
      ASSERT_TRUE(QDir().mkpath(target));
      WriteOldFile(target + "/inside");
    }
    testing::ScriptedDialogs dialogs;
    if (c.typed) dialogs.fileName = folder.filePath(c.typed);
    dialogs.overwrite = c.overwrite;
    entry::testing::RecordingMessages messages;
    int reads = 0;

    exporter.run(messages, reads);

    // Fatal, because requests[0] is read below.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // The window is read only for a confirmed name: reading it could open it.
    const bool confirmed = c.typed && (c.before == Before::Nothing || c.overwrite);
    EXPECT_EQ(reads, confirmed ? 1 : 0);
    EXPECT_EQ(dialogs.requests[0].filters, exporter.filters);
    EXPECT_EQ(dialogs.requests[0].defaultSuffix, exporter.extension);
    // The question must name the full path with the extension already added: typing "solution"
    // asks about "solution.TXT" for the text export.
    const std::vector<QString> asked =
        c.before == Before::Nothing ? std::vector<QString>{} : std::vector<QString>{target};
    EXPECT_EQ(dialogs.overwriteAsked, asked);
    const QStringList expectedEntries =
        c.after == After::Nothing ? QStringList{} : QStringList{QDir(target).dirName()};
    // Hidden entries are listed too, so a leftover temporary file with a dotted name would also
    // fail the comparison.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              expectedEntries);
    if (c.after == After::Written) exporter.checkWritten(target);
    if (c.after == After::OldKept) {
      EXPECT_EQ(ReadFile(target), "old");
    }
    if (c.after == After::FolderKept) {
      EXPECT_EQ(ReadFile(target + "/inside"), "old");
    }
    // Only a folder in the way brings a message; cancelling or declining to overwrite ends
    // silently.
    const std::vector<std::string> shown =
        c.after == After::FolderKept
            ? std::vector<std::string>{FromQt(QString::fromUtf8("تعذر حفظ الملف:\n") + target +
                                              QString::fromUtf8("\nالمسار مجلد"))}
            : std::vector<std::string>{};
    EXPECT_EQ(messages.shown, shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Exports, FileExport, ::testing::ValuesIn(exports),
                         [](const ::testing::TestParamInfo<Export>& info) {
                           return std::string(info.param.name);
                         });

TEST(SaveSolutionText, BlankTextWritesOneSpaceAndCrLf) {
  QTemporaryDir folder;
  testing::ScriptedDialogs dialogs;
  dialogs.fileName = folder.filePath("blank");
  entry::testing::RecordingMessages messages;

  SaveSolutionText(
      nullptr, [] { return std::string(" "); }, messages);

  // The typed name "blank" gains the default extension, and the single space comes out as three
  // bytes, closed by a carriage return and a line feed.
  EXPECT_EQ(ReadFile(folder.filePath("blank.TXT")), " \r\n");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace zanbar::output::ui
