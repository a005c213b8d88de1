// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/report.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "entry/core/reading_order.h"
#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "output/tests/cache_home.h"
#include "output/tests/solution_sample.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::FromQt;

// Checks the report from the document's contents to its opening on the desktop. The document tests
// build one from a sample solution and a marked sheet, then read it back with the external unzip
// tool. The SendReport tests share a fixture that records each clipboard change and checks the
// whole sequence on teardown, whether or not the document could be made or opened. Desktop
// requests are caught by OpenRecorder or by a test's own opener, so no real application starts.
// Environment variables and the digit setting belong to the whole process, so tests that change
// them put them back.
QImage MarkedSheet() {
  QImage sheet(465, 457, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  sheet.setPixelColor(30, 40, Qt::blue);
  return sheet;
}

// One entry of the document's archive, read by the unzip tool as any other reader would.
QByteArray Unzip(const QString& archive, const QString& entry) {
  QProcess unzip;
  unzip.start("unzip", {"-p", archive, entry});
  // False when the tool is not installed or does not end within Qt's default wait; the empty
  // result then fails the caller's checks as well.
  if (!unzip.waitForFinished()) {
    ADD_FAILURE() << "the unzip tool could not be run: " << unzip.errorString().toStdString();
    return {};
  }
  EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();
  return unzip.readAllStandardOutput();
}

// Checks that the pieces stand in the text in this order.
void ExpectInOrder(const QString& text, const QStringList& pieces) {
  qsizetype from = 0;
  for (const QString& piece : pieces) {
    const qsizetype at = text.indexOf(piece, from);
    EXPECT_NE(at, -1) << "not found in order: " << piece.toStdString();
    if (at == -1) return;
    // Searching on from the end of the match makes a repeated piece need its own later occurrence,
    // and a piece that stands only earlier in the text count as missing.
    from = at + piece.size();
  }
}

TEST(ReportDocument, HoldsTextHeadingAndPictureInOrder) {
  const std::optional<QString> path =
      WriteReportDocument(BuildReportDocument(testing::SampleSolution, MarkedSheet()));
  ASSERT_TRUE(path.has_value());

  const QString content = QString::fromUtf8(Unzip(*path, "content.xml"));
  // Each line as the program shows it, its numbers in reading order.
  QStringList pieces;
  for (const QString& line : QString::fromUtf8(testing::SampleSolution).split("\r\n"))
    pieces << QString::fromStdString(entry::ForDisplay(line.toStdString(), entry::Digits::Western));
  // The closing tags pin the structure: the title must end a heading and the asterisks a
  // paragraph, with the picture after both.
  pieces << QString::fromUtf8("الحل البياني") + "</text:h>"
         << "*****************</text:p>"
         << "<draw:image";
  ExpectInOrder(content, pieces);
  // The direction is the paragraphs' own, by their styles: no marks in the text.
  EXPECT_FALSE(content.contains(QChar(0x202B)));
  EXPECT_FALSE(content.contains(QChar(0x202C)));
  const QString styles = QString::fromUtf8(Unzip(*path, "styles.xml"));
  for (const char* property :
       {"style:writing-mode=\"rl-tb\"", "style:language-complex=\"ar\"",
        "style:font-name-complex=\"Noto Sans Arabic\"", "<text:page-number"}) {
    SCOPED_TRACE(property);
    EXPECT_TRUE(styles.contains(property));
  }

  // The picture is fetched by the link the text itself uses, so a link that names no entry of the
  // archive fails here, not only a wrong picture.
  const QRegularExpressionMatch href =
      QRegularExpression("<draw:image[^>]*xlink:href=\"([^\"]+)\"").match(content);
  ASSERT_TRUE(href.hasMatch());
  const QImage picture = QImage::fromData(Unzip(*path, href.captured(1)));
  ASSERT_EQ(picture.size(), QSize(465, 457));
  EXPECT_EQ(picture.pixelColor(30, 40), QColor(Qt::blue));
  // The white neighbour shows that the blue pixel was neither smeared nor shifted by scaling or
  // lossy compression.
  EXPECT_EQ(picture.pixelColor(31, 40), QColor(Qt::white));
  // No CacheHome stands in for the cache in this test, so the document is removed by hand.
  QFile::remove(*path);
}

// The pages are numbered in the digits the pupil chose: the word processor's own Arabic-Indic
// numbering, and the number written before it counts in them.
TEST(ReportDocument, NumbersItsPagesInTheChosenDigits) {
  const struct {
    entry::Digits digits;
    bool arabicIndic;
  } cases[] = {{entry::Digits::Western, false}, {entry::Digits::ArabicIndic, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arabicIndic ? "٠-٩" : "0-9");
    entry::ui::ShownDigits::Setting().Choose(c.digits);
    const std::optional<QString> path =
        WriteReportDocument(BuildReportDocument("س = 4", MarkedSheet()));
    // Put back before the first assertion, which would leave the test at once and let later tests
    // run with the other digits.
    entry::ui::ShownDigits::Setting().Choose(entry::Digits::Western);
    ASSERT_TRUE(path.has_value());
    const QString styles = QString::fromUtf8(Unzip(*path, "styles.xml"));
    QFile::remove(*path);
    // Group 1 is the field's attributes, group 2 the number written inside it.
    const QRegularExpressionMatch number =
        QRegularExpression("<text:page-number([^>]*)>([^<]*)</text:page-number>").match(styles);
    ASSERT_TRUE(number.hasMatch()) << FromQt(styles);
    const QString arabicIndicFormat = QString::fromUtf8("style:num-format=\"١, ٢, ٣, ...\"");
    EXPECT_EQ(number.captured(1).contains(arabicIndicFormat), c.arabicIndic);
    EXPECT_EQ(FromQt(number.captured(2)), c.arabicIndic ? "١" : "1");
    // One of the two is the page-number field matched above; the other belongs to the page layout.
    // Western digits must leave neither.
    EXPECT_EQ(styles.count(arabicIndicFormat), c.arabicIndic ? 2 : 0) << "the page layout's too";
  }
}

TEST(ReportDocument, IsWrittenToANewPrivateFileInTheUsersCache) {
  const testing::CacheHome cache;
  const OpenDocumentText document = BuildReportDocument("س = 4", MarkedSheet());
  const std::optional<QString> first = WriteReportDocument(document);
  // The same document is written twice, so a name made from its contents or a fixed name would
  // collide here.
  const std::optional<QString> second = WriteReportDocument(document);
  ASSERT_TRUE(first.has_value() && second.has_value());
  EXPECT_NE(*first, *second);
  for (const QString& path : {*first, *second}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_EQ(QFileInfo(path).path(), cache.Path("zanbar"));
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("zanbar-report-"));
    EXPECT_TRUE(path.endsWith(".odt"));
    // Every permission of group and others; the mask must leave nothing, while the owner can still
    // read.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner);
    QFile::remove(path);
  }
}

// Receives the desktop's requests to open files while installed.
class OpenRecorder : public QObject {
  Q_OBJECT
 public:
  // Qt finds the handler by its name, so the slot must stay called "open" and the class needs
  // Q_OBJECT.
  OpenRecorder() { QDesktopServices::setUrlHandler("file", this, "open"); }
  ~OpenRecorder() override { QDesktopServices::unsetUrlHandler("file"); }

  std::vector<QUrl> opened;
  // Copied at the moment of opening, because SendReport goes on changing the clipboard and its
  // final state would not show what was there.
  QString clipboardWhenOpened;

 public slots:
  void open(const QUrl& url) {
    opened.push_back(url);
    clipboardWhenOpened = QGuiApplication::clipboard()->text();
  }
};

class SendReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the connection is made, so this change is not recorded and the first recorded
    // state is SendReport's own.
    QGuiApplication::clipboard()->setText("left from before");
    connection_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                   [this] { clipboardStates.push_back(ClipboardState()); });
  }
  void TearDown() override {
    // The connected lambda captures this fixture, so it must not outlive it.
    QObject::disconnect(connection_);
    // Standing in TearDown, this holds for failing sends too: the clipboard is cleared, takes the
    // text, is cleared, takes the picture and is cleared, even when no document is made.
    EXPECT_EQ(clipboardStates, (std::vector<QString>{"empty", "text " + SampleText(), "empty",
                                                     "image 465x457", "empty"}));
    EXPECT_EQ(ClipboardState(), "empty");
  }

  static QString SampleText() { return QString::fromUtf8(testing::SampleSolution); }

  static QString ClipboardState() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No data and data without formats both count as empty, as a cleared clipboard may be seen
    // either way.
    if (data == nullptr || data->formats().isEmpty()) return "empty";
    if (data->hasImage()) {
      const QImage image = qvariant_cast<QImage>(data->imageData());
      return QString("image %1x%2").arg(image.width()).arg(image.height());
    }
    if (data->hasText()) return "text " + data->text();
    return "other";
  }

  // Stands in for the window and the message box: closing the solution window only adds to
  // unloads, and messages are collected. Only the opener differs between tests.
  void Send(const DocumentOpener& open) {
    SendReport(
        std::string(testing::SampleSolution), MarkedSheet(), [this] { ++unloads; }, messages, open);
  }

  std::vector<QString> clipboardStates;
  entry::testing::RecordingMessages messages;
  int unloads = 0;

 private:
  QMetaObject::Connection connection_;
};

TEST_F(SendReportTest, OpensTheDocumentThenClosesTheSolutionWindow) {
  OpenRecorder recorder;

  // The real openUrl is passed; the recorder's handler for "file" URLs takes the request.
  Send(&QDesktopServices::openUrl);

  ASSERT_EQ(recorder.opened.size(), 1u);
  const QString path = recorder.opened[0].toLocalFile();
  EXPECT_TRUE(path.endsWith(".odt"));
  EXPECT_TRUE(Unzip(path, "content.xml").contains("*****************"));
  // The text is still there at this point, so the document opens before the clipboard moves on to
  // the picture.
  EXPECT_EQ(recorder.clipboardWhenOpened, SampleText());
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(messages.shown.empty());
  QFile::remove(path);
}

TEST_F(SendReportTest, KeepsTheSolutionWindowAndSaysWhereTheDocumentIsWhenNothingOpensIt) {
  std::vector<QUrl> tried;

  Send([&tried](const QUrl& url) {
    tried.push_back(url);
    return false;
  });

  ASSERT_EQ(tried.size(), 1u);
  const QString path = tried[0].toLocalFile();
  // A document that nothing opened is kept, since the message sends the user to it.
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(unloads, 0);
  EXPECT_EQ(messages.shown, std::vector<std::string>{FromQt(
                                QString::fromUtf8("تعذر فتح ملف التقرير، وقد حفظ في:\n") + path)});
  QFile::remove(path);
}

// The user's cache (XDG_CACHE_HOME) a file rather than a folder, or its zanbar/ a file.
class UnwritableReport : public SendReportTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(UnwritableReport, KeepsTheSolutionWindowAndSaysTheDocumentWasNotMade) {
  // The variable names a path that does not exist yet; the parameter decides what blocks it. For
  // "cache" the file stands at the cache path itself, for "cache/zanbar" mkpath makes the cache
  // folder and the file takes the report folder's place.
  const testing::CacheHome cache("cache");
  const QString standing = cache.Path(GetParam());
  QDir().mkpath(QFileInfo(standing).path());
  QFile notAFolder(standing);
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  bool opened = false;

  // The assignment is also the result: the opener would report success, so opened stays false only
  // if it is not called.
  Send([&opened](const QUrl&) { return opened = true; });

  EXPECT_FALSE(opened);
  EXPECT_EQ(unloads, 0);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"تعذر إنشاء ملف التقرير"});
  // The obstacle must survive; it is not to be deleted or replaced to make room for the folder.
  EXPECT_TRUE(QFileInfo(standing).isFile());
}

INSTANTIATE_TEST_SUITE_P(CacheFolder, UnwritableReport, ::testing::Values("cache", "cache/zanbar"));

// The desktop's answer to which application opens OpenDocument text, given by a stand-in
// xdg-mime alone on the search path; nullptr: no xdg-mime at all.
TEST(OpenWithDesktopApplication, OpensOnlyWhenTheDesktopNamesAnApplication) {
  struct Case {
    const char* name;
    const char* application;
    bool opens;
  };
  // An empty answer means that no application is set, so nothing is opened. A missing xdg-mime
  // gives no answer at all, and the document is then still handed to the desktop.
  const Case cases[] = {
      {"no application for the type", "", false},
      {"a word processor", "writer.desktop", true},
      {"nothing to ask", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    // Tests the pointer, not the text: "" still gets a script, one that prints an empty line.
    if (c.application) {
      QFile script(folder.filePath("xdg-mime"));
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      // The shell is named by its full path and echo is built into it, so the script runs although
      // the search path holds nothing else.
      script.write(QByteArray("#!/bin/sh\necho ") + c.application + "\n");
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()));
    // A new recorder for each case starts with an empty list, so an earlier case's request cannot
    // be counted again.
    OpenRecorder recorder;
    // The file is not created; only the URL that reaches the recorder is compared.
    const QUrl document = QUrl::fromLocalFile(folder.filePath("report.odt"));

    const bool opened = OpenWithDesktopApplication(document);

    qputenv("PATH", savedPath);
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(recorder.opened, c.opens ? std::vector<QUrl>{document} : std::vector<QUrl>{});
  }
}

}  // namespace
}  // namespace zanbar::output::ui

#include "report_test.moc"
