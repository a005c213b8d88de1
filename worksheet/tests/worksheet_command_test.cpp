// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program's worksheet command as a teacher's script would, and reads the
// documents it writes back with the PDF tools and unzip.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cli/tests/zanbar_process.h"

namespace {

using zanbar::cli::testing::Slurp;

// What a command prints on its standard output.
std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  for (size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    text.append(buffer, read);
  pclose(pipe);
  return text;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string RawPdfText(const std::filesystem::path& pdf) {
  return Output("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
}

// The PDF's text as a reader takes it out, a line each: shaped letters come in their
// presentation forms, which the compatibility normalisation turns back into the letters typed;
// the reader's marks of direction are dropped.
std::vector<std::string> PdfLines(const std::filesystem::path& pdf) {
  QString text = QString::fromStdString(RawPdfText(pdf)).normalized(QString::NormalizationForm_KC);
  text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
  std::vector<std::string> lines;
  for (const auto& line : text.split('\n')) lines.push_back(line.trimmed().toStdString());
  return lines;
}

size_t LinesStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  size_t count = 0;
  for (const auto& line : lines) count += line.starts_with(start) ? 1 : 0;
  return count;
}

// The part of content.xml that holds the text; the styles before it come in no fixed order.
std::string Body(const std::string& contentXml) {
  return contentXml.substr(std::min(contentXml.find("<office:body>"), contentXml.size()));
}

std::string ContentXml(const std::filesystem::path& odt) {
  return Output("unzip -p '" + odt.string() + "' content.xml");
}

class WorksheetCommand : public zanbar::cli::testing::ZanbarProcess {
 protected:
  zanbar::cli::testing::ProcessOutcome Worksheet(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "worksheet");
    return Zanbar(arguments);
  }
  std::string In(const std::string& name) { return (dir_ / name).string(); }
  std::vector<std::string> Made() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(WorksheetCommand, PdfHoldsTheExercisesTheirKeyAndTheArabicWithItsFonts) {
  const auto run =
      Worksheet({"quadratic", "--level", "2", "--count", "12", "--seed", "7", "-o", In("w.pdf")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string info = Output("pdfinfo '" + In("w.pdf") + "'");
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  const std::smatch pages = [&] {
    std::smatch match;
    std::regex_search(info, match, std::regex(R"(Pages:\s+([0-9]+))"));
    return match;
  }();
  ASSERT_FALSE(pages.empty()) << info;
  EXPECT_GT(std::stoi(pages[1]), 12);  // the pupils' pages, and a page a graph in the key

  const std::vector<std::string> lines = PdfLines(In("w.pdf"));
  EXPECT_EQ(LinesStartingWith(lines, "ورقة عمل"), 1u);
  EXPECT_EQ(LinesStartingWith(lines, "مفتاح الإجابة"), 1u);
  EXPECT_EQ(LinesStartingWith(lines, "تمرين"), 24u);        // on the pupils' pages and in the key
  EXPECT_EQ(LinesStartingWith(lines, "حل المعادلة"), 12u);  // each worked solution's heading
  EXPECT_EQ(LinesStartingWith(lines, "الحل البياني"), 12u);
  // Shaped: joined letters come out in their contextual forms (U+FE70 to U+FEFF); right to
  // left: the reader marks each Arabic line with a right-to-left embedding.
  const std::string raw = RawPdfText(In("w.pdf"));
  EXPECT_NE(raw.find("\xEF\xBB"), std::string::npos) << "no presentation form";
  EXPECT_NE(raw.find("\u202B"), std::string::npos);

  EXPECT_EQ(Count(Output("pdfimages -list '" + In("w.pdf") + "'"), " image "), 12u);
  const std::string fonts = Output("pdffonts '" + In("w.pdf") + "'");
  std::smatch font;
  int listed = 0;
  for (auto line = fonts.cbegin(); std::regex_search(
           line, fonts.cend(), font, std::regex(R"((\S+)\s+(CID )?TrueType\S*\s+\S+\s+(yes|no))"));
       line = font[0].second, ++listed)
    EXPECT_EQ(font[3], "yes") << font[1] << " is not embedded";
  EXPECT_GT(listed, 0) << fonts;
}

TEST_F(WorksheetCommand, OpenDocumentHoldsTheTextsAndAPictureAGraph) {
  const auto run =
      Worksheet({"quadratic", "--level", "2", "--count", "12", "--seed", "7", "-o", In("w.odt")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Output("unzip -p '" + In("w.odt") + "' mimetype"),
            "application/vnd.oasis.opendocument.text");
  const std::string content = ContentXml(In("w.odt"));
  EXPECT_EQ(Count(content, "<draw:image "), 12u);
  EXPECT_EQ(Count(content, "أوجد مجموعة حل المعادلة جبريا وبيانيا"), 12u);
  EXPECT_EQ(Count(content, "اذامجموعة الحل={"), 12u);  // each worked solution's last line
  EXPECT_NE(content.find("مفتاح الإجابة"), std::string::npos);
  EXPECT_NE(content.find("fo:break-before=\"page\""), std::string::npos);
}

// A real word processor opens the OpenDocument file and finds every exercise, solution and
// graph in it (LibreOffice, which the setup installs, converting it to PDF without a screen).
TEST_F(WorksheetCommand, AWordProcessorOpensTheOpenDocument) {
  const auto run =
      Worksheet({"quadratic", "--level", "2", "--count", "12", "--seed", "7", "-o", In("w.odt")});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string converted = In("w.pdf");
  // Its own profile in the test's folder: nothing of the user's is read or written.
  Output("HOME='" + In("") + "' soffice --headless --norestore --convert-to pdf --outdir '" +
         In("") + "' '" + In("w.odt") + "' >/dev/null 2>&1");
  ASSERT_TRUE(std::filesystem::exists(converted)) << "soffice made no PDF";
  QString text =
      QString::fromStdString(RawPdfText(converted)).normalized(QString::NormalizationForm_KC);
  text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
  const std::string words = text.toStdString();
  EXPECT_EQ(Count(words, "ورقة عمل"), 1u);
  EXPECT_EQ(Count(words, "تمرين"), 24u);
  EXPECT_EQ(Count(words, "الحل البياني"), 12u);
  // The list's type column: the word also stands in its encoding column.
  const std::string images = Output("pdfimages -list '" + converted + "'");
  const std::regex image(R"(\n\s*\d+\s+\d+\s+image\s)");
  EXPECT_EQ(std::distance(std::sregex_iterator(images.begin(), images.end(), image),
                          std::sregex_iterator()),
            12)
      << images;
}

TEST_F(WorksheetCommand, TheSameSeedWritesTheSameDocumentAndAnotherSeedAnother) {
  for (const auto& [seed, name] : {std::pair{"7", "a.odt"}, {"7", "b.odt"}, {"8", "c.odt"}})
    ASSERT_EQ(Worksheet({"system", "--level", "3", "--count", "6", "--seed", seed, "-o", In(name)})
                  .status,
              0);
  EXPECT_EQ(Body(ContentXml(In("a.odt"))), Body(ContentXml(In("b.odt"))));
  EXPECT_NE(Body(ContentXml(In("a.odt"))), Body(ContentXml(In("c.odt"))));
  EXPECT_NE(ContentXml(In("a.odt")).find("رقم الورقة: 7"), std::string::npos);
}

TEST_F(WorksheetCommand, ABadLineOfAListIsToldByNumberAndTheRestIsMade) {
  std::ofstream(In("list.txt")) << "# this week\n"
                                   "quadratic 1 -5 6\n"
                                   "cubic 1 2 3 4\n"
                                   "quadratic 0 1 2   # no square\n"
                                   "pair 3 -2\n"
                                   "linear 2 3\n";
  const auto run = Worksheet({"--from", In("list.txt"), "-o", In("w.odt")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "السطر 3: لا يوجد قسم باسم \"cubic\"\n"
            "السطر 4: يجب التأكد من ادخال البيانات بصورة سليمة\n"
            "السطر 6: القسم linear يحتاج 3 أعداد بعد اسمه (A B C)\n");
  const std::string content = ContentXml(In("w.odt"));
  EXPECT_EQ(Count(content, "<draw:image "), 2u);
  EXPECT_NE(content.find("تمرين 2"), std::string::npos);
  EXPECT_EQ(content.find("تمرين 3"), std::string::npos);
}

std::string Repeated(const std::string& line, int times) {
  std::string text;
  text.reserve(line.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// Lists no worksheet takes: each is answered at once with its reason, nothing is written and
// the status is 1; nothing aborts, waits or runs for minutes.
TEST_F(WorksheetCommand, AListThatCannotBeTakenIsRefusedWithItsReason) {
  std::ofstream(In("pairs.txt")) << Repeated("pair 1 2\n", 1000000);
  std::ofstream(In("linears.txt")) << Repeated("linear 2 3 7\n", 1000000);
  std::ofstream(In("bad.txt")) << Repeated("cubic 1\n", 1000000);
  std::ofstream(In("long.txt")) << Repeated("pair 1 2\n", 600);
  const std::string kRead = "تعذر قراءة ملف التمارين: ";
  const std::string kTooLarge = " (حجم الملف أكبر من 1024 كيلوبايت)\n";
  const struct {
    std::string list;
    std::string err;
  } cases[] = {
      {".", kRead + ". (هذا مجلد وليس ملفا)\n"},
      {"/proc/self/mem", kRead + "/proc/self/mem (حدث خطأ أثناء قراءة الملف)\n"},
      {"/dev/zero", kRead + "/dev/zero (هذا ليس ملفا عاديا)\n"},
      {In("pairs.txt"), kRead + In("pairs.txt") + kTooLarge},
      {In("linears.txt"), kRead + In("linears.txt") + kTooLarge},
      {In("bad.txt"), kRead + In("bad.txt") + kTooLarge},
      {In("long.txt"), "في القائمة أكثر من 500 تمرين، وهو أكثر ما تحمله ورقة العمل\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    const auto run = Worksheet({"--from", c.list, "-o", In("x.odt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_FALSE(std::filesystem::exists(In("x.odt")));
}

// Thirty bad lines: the first twenty are told, in order, then how many more there are.
TEST_F(WorksheetCommand, ManyBadLinesAreToldTwentyAndCounted) {
  std::ofstream(In("list.txt")) << "pair 1 2\n" << Repeated("\x1b]0;PWNED\a 1 2\n", 30);
  const auto run = Worksheet({"--from", In("list.txt"), "-o", In("w.odt")});
  EXPECT_EQ(run.status, 1);
  std::string expected;
  for (int line = 2; line <= 21; ++line)
    expected += "السطر " + std::to_string(line) + ": لا يوجد قسم باسم \"\\x1b]0;PWNED\\x07\"\n";
  expected += "عدد المشكلات الأخرى التي لم تعرض: 10\n";
  EXPECT_EQ(run.err, expected);
  EXPECT_TRUE(std::filesystem::exists(In("w.odt")));
}

TEST_F(WorksheetCommand, UsageErrorsExitTwoAndWriteNothing) {
  const std::vector<std::string> cases[] = {
      {"quadratic", "--count", "501", "-o", In("w.pdf")},
      {"quadratic", "--level", "0", "-o", In("w.pdf")},
      {"quadratic", "-o", In("w.docx")},
      {"quadratic", "--count", "3"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments[1]);
    const auto run = Worksheet(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("zanbar: ")) << run.err;
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
    EXPECT_NE(run.err.find("zanbar worksheet --from LIST"), std::string::npos);
  }
  EXPECT_TRUE(Made().empty());
  EXPECT_EQ(Worksheet({"--from", In("none.txt"), "-o", In("w.pdf")}).err,
            "تعذر قراءة ملف التمارين: " + In("none.txt") + " (الملف غير موجود)\n");
}

TEST_F(WorksheetCommand, AFailedWriteLeavesTheOldFileWhole) {
  std::ofstream(In("w.pdf")) << "last week's";
  auto start = zanbar::cli::testing::Start{
      {"worksheet", "linear2", "--count", "30", "--seed", "1", "-o", In("w.pdf")}};
  start.fileSizeLimit = 20000;
  const auto run = Run(start);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("تعذر حفظ الملف"), std::string::npos) << run.err;
  EXPECT_EQ(Slurp(In("w.pdf")), "last week's");
  EXPECT_EQ(Made(), std::vector<std::string>{"w.pdf"});
}

TEST_F(WorksheetCommand, ALongRunShowsItsProgress) {
  const auto run = Worksheet({"pair", "--count", "40", "--seed", "3", "-o", In("w.odt")});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("\rzanbar worksheet: 40/40 exercises answered\n"), std::string::npos)
      << run.err;
}

}  // namespace
