// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program's worksheet command as a teacher's script would, and reads the
// documents it writes back with the PDF tools and unzip.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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

// A PDF's text as a reader takes it out, a line each: shaped letters come in their
// presentation forms, which the compatibility normalisation turns back into the letters typed;
// the reader's marks of direction are dropped.
std::vector<std::string> TextLines(const std::string& extracted) {
  QString text = QString::fromStdString(extracted).normalized(QString::NormalizationForm_KC);
  text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")));
  std::vector<std::string> lines;
  for (const auto& line : text.split('\n')) lines.push_back(line.trimmed().toStdString());
  return lines;
}

size_t LinesStartingWith(const std::vector<std::string>& lines, const std::string& start) {
  size_t count = 0;
  for (const auto& line : lines) count += line.starts_with(start) ? 1 : 0;
  return count;
}

// The document's text, without the isolates that set each number in reading order.
std::string ContentXml(const std::filesystem::path& odt) {
  return std::regex_replace(Output("unzip -p '" + odt.string() + "' content.xml"),
                            std::regex("\u2066|\u2067|\u2068|\u2069"), "");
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

int PageCount(const std::filesystem::path& pdf) {
  std::smatch pages;
  const std::string info = Output("pdfinfo '" + pdf.string() + "'");
  return std::regex_search(info, pages, std::regex(R"(Pages:\s+([0-9]+))")) ? std::stoi(pages[1])
                                                                            : 0;
}

// Each page's lines as PdfLines gives them.
std::vector<std::vector<std::string>> PageLines(const std::filesystem::path& pdf) {
  std::vector<std::vector<std::string>> pages;
  for (int page = 1, count = PageCount(pdf); page <= count; ++page) {
    const std::string number = std::to_string(page);
    const std::vector<std::string> lines = TextLines(Output(
        "pdftotext -enc UTF-8 -f " + number + " -l " + number + " '" + pdf.string() + "' -"));
    pages.push_back(lines);
  }
  return pages;
}

size_t LinesEqual(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), text));
}

// The part a page belongs to and its number there, by its footer ("مفتاح الإجابة - الصفحة 2",
// its spaces as the reader takes them out); nothing for none.
struct Footer {
  std::string part;
  int page = 0;
};
Footer FooterOf(const std::vector<std::string>& page) {
  static const std::regex footer("(.+?) *- *الصفحة *([0-9]+)");
  std::smatch match;
  for (const auto& line : page)
    if (std::regex_match(line, match, footer)) return {match[1], std::stoi(match[2])};
  return {};
}
std::string PartOf(const std::vector<std::string>& page) { return FooterOf(page).part; }

// The pupils' pages, the one page of answers and the key, each part numbered from its first
// page; on the pupils' pages each exercise stands whole with its grid (the grid's axis letter
// ص on the page once an exercise) and its equation.
TEST_F(WorksheetCommand, PdfHoldsThePartsEachExerciseWholeWithItsGridAndTheFontsEmbedded) {
  const auto run =
      Worksheet({"quadratic", "--level", "2", "--count", "10", "--seed", "7", "-o", In("w.pdf")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(Output("pdfinfo '" + In("w.pdf") + "'").find("(A4)"), std::string::npos);

  std::map<std::string, int> pagesOf;
  size_t pupilExercises = 0, keyExercises = 0, answers = 0;
  for (const auto& page : PageLines(In("w.pdf"))) {
    const std::string part = PartOf(page);
    SCOPED_TRACE(part + " " + std::to_string(pagesOf[part] + 1));
    ++pagesOf[part];
    EXPECT_EQ(FooterOf(page).page, pagesOf[part]);
    const size_t titles = LinesStartingWith(page, "تمرين");
    if (part == "ورقة عمل") {
      pupilExercises += titles;
      EXPECT_EQ(LinesEqual(page, "ص"), titles);
    } else if (part == "مفتاح الإجابة") {
      keyExercises += titles;
      EXPECT_EQ(LinesStartingWith(page, "حل المعادلة"), titles);  // each solution's heading
    } else {
      EXPECT_EQ(part, "قائمة الإجابات");
      answers += LinesStartingWith(page, "الإجابة");
    }
  }
  EXPECT_EQ(pupilExercises, 10u);
  EXPECT_EQ(keyExercises, 10u);
  EXPECT_EQ(answers, 10u);
  EXPECT_EQ(pagesOf["قائمة الإجابات"], 1);
  EXPECT_LE(pagesOf["ورقة عمل"], 4);
  EXPECT_LE(pagesOf["مفتاح الإجابة"], 4);  // packed: three solutions with their graphs a page

  // Shaped: joined letters come out in their contextual forms (U+FE70 to U+FEFF); right to
  // left: the reader marks each Arabic line with a right-to-left embedding.
  const std::string raw = RawPdfText(In("w.pdf"));
  EXPECT_NE(raw.find("\xEF\xBB"), std::string::npos) << "no presentation form";
  EXPECT_NE(raw.find("\u202B"), std::string::npos);
  // A graph in the key and a small one in the list of answers for each exercise; the pupils'
  // grids are drawn, not pictures.
  EXPECT_EQ(Count(Output("pdfimages -list '" + In("w.pdf") + "'"), " image "), 20u);
  const std::string fonts = Output("pdffonts '" + In("w.pdf") + "'");
  std::smatch font;
  int listed = 0;
  for (auto line = fonts.cbegin(); std::regex_search(
           line, fonts.cend(), font, std::regex(R"((\S+)\s+(CID )?TrueType\S*\s+\S+\s+(yes|no))"));
       line = font[0].second, ++listed)
    EXPECT_EQ(font[3], "yes") << font[1] << " is not embedded";
  EXPECT_GT(listed, 0) << fonts;
}

TEST_F(WorksheetCommand, APartAloneIsWrittenAlone) {
  const struct {
    const char* part;
    const char* footer;
  } cases[] = {{"pupil", "ورقة عمل"}, {"answers", "قائمة الإجابات"}, {"key", "مفتاح الإجابة"}};
  for (const auto& [part, footer] : cases) {
    SCOPED_TRACE(part);
    ASSERT_EQ(
        Worksheet({"system", "--count", "4", "--seed", "2", "--part", part, "-o", In("w.pdf")})
            .status,
        0);
    for (const auto& page : PageLines(In("w.pdf"))) EXPECT_EQ(PartOf(page), footer);
  }
}

// The styles say what each paragraph is: right to left, Arabic, its size and weight for the
// Arabic letters; each picture is stored once however often it is shown.
TEST_F(WorksheetCommand, OpenDocumentStylesItsArabicAndStoresEachPictureOnce) {
  const auto run =
      Worksheet({"quadratic", "--level", "2", "--count", "12", "--seed", "7", "-o", In("w.odt")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Output("unzip -p '" + In("w.odt") + "' mimetype"),
            "application/vnd.oasis.opendocument.text");
  const std::string styles = Output("unzip -p '" + In("w.odt") + "' styles.xml");
  for (const char* property :
       {"style:writing-mode=\"rl-tb\"", "style:language-complex=\"ar\"",
        "style:font-name-complex=\"Noto Sans Arabic\"", "style:font-size-complex=\"20pt\"",
        "style:font-weight-complex=\"bold\"", "<text:page-number", "style:page-number=\"1\""}) {
    SCOPED_TRACE(property);
    EXPECT_NE(styles.find(property), std::string::npos);
  }
  const std::string content = ContentXml(In("w.odt"));
  EXPECT_EQ(content.find("\u202B"), std::string::npos) << "direction marks in the text";
  // 12 grids, 12 graphs in the list of answers and 12 in the key, from 13 pictures.
  EXPECT_EQ(Count(content, "<draw:image "), 36u);
  const std::string files = Output("unzip -l '" + In("w.odt") + "'");
  EXPECT_EQ(Count(files, "Pictures/"), 13u);
  EXPECT_EQ(Count(content, "أوجد مجموعة حل المعادلة جبريا وبيانيا"), 12u);
  EXPECT_EQ(Count(content, "اذامجموعة الحل={"), 12u);  // each worked solution's last line
  EXPECT_EQ(Count(content, "<text:h "), 3u);           // the parts' titles
  EXPECT_NE(content.find(">مفتاح الإجابة</text:h>"), std::string::npos);
}

// A real word processor opens the OpenDocument file (LibreOffice, which the setup installs,
// converting it to PDF without a screen) and lays it out as it was made: Arabic, right to
// left, the title larger than the text, each part's pages numbered from 1.
TEST_F(WorksheetCommand, AWordProcessorOpensTheOpenDocumentAsArabic) {
  const auto run =
      Worksheet({"quadratic", "--level", "2", "--count", "10", "--seed", "7", "-o", In("w.odt")});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string converted = In("w.pdf");
  // Its own profile in the test's folder: nothing of the user's is read or written.
  Output("HOME='" + In("") + "' soffice --headless --norestore --convert-to pdf --outdir '" +
         In("") + "' '" + In("w.odt") + "' >/dev/null 2>&1");
  ASSERT_TRUE(std::filesystem::exists(converted)) << "soffice made no PDF";
  EXPECT_NE(Slurp(converted).find("/Lang(ar-EG)"), std::string::npos);
  const std::string fonts = Output("pdffonts '" + converted + "'");
  EXPECT_NE(fonts.find("NotoSansArabic-Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("NotoSansArabic-Regular"), std::string::npos) << fonts;

  size_t titles = 0, firstPages = 0;
  for (const auto& page : PageLines(converted)) {
    titles += LinesStartingWith(page, "تمرين");
    firstPages += LinesEqual(page, "الصفحة 1");
  }
  EXPECT_EQ(titles, 20u);     // on the pupils' pages and in the key
  EXPECT_EQ(firstPages, 3u);  // each part numbered from 1

  // Where the words stand: the title larger than an exercise's title, which is set against the
  // right margin. The reader gives each word's letters in the order they stand on the page,
  // right to left: reversed.
  const auto onThePage = [](const char* word) {
    QString letters = QString::fromUtf8(word);
    std::reverse(letters.begin(), letters.end());
    return letters;
  };
  const std::string boxes = Output("pdftotext -bbox -f 1 -l 1 '" + converted + "' -");
  const std::regex word(
      R"rx(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)rx");
  double titleHeight = 0, taskHeight = 0, taskRight = 0;
  for (auto match = std::sregex_iterator(boxes.begin(), boxes.end(), word);
       match != std::sregex_iterator(); ++match) {
    const QString text =
        QString::fromStdString((*match)[5]).normalized(QString::NormalizationForm_KC);
    const double height = std::stod((*match)[4]) - std::stod((*match)[2]);
    if (text == onThePage("ورقة") && titleHeight == 0) titleHeight = height;
    if (text == onThePage("تمرين")) {  // the instructions' word, then each exercise's title
      taskHeight = height;
      taskRight = std::max(taskRight, std::stod((*match)[3]));
    }
  }
  EXPECT_GT(titleHeight, taskHeight * 1.3);
  EXPECT_GT(taskRight, 595 - 60);  // against the right margin of an A4 page (595 points)
}

// The same seed writes the same bytes, as PDF and as OpenDocument text; another seed another
// worksheet.
TEST_F(WorksheetCommand, TheSameSeedWritesTheSameFileAndAnotherSeedAnother) {
  for (const char* type : {".odt", ".pdf"}) {
    SCOPED_TRACE(type);
    for (const auto& [seed, name] : {std::pair{"7", "a"}, {"7", "b"}, {"8", "c"}})
      ASSERT_EQ(Worksheet({"system", "--level", "3", "--count", "6", "--seed", seed, "-o",
                           In(name + std::string(type))})
                    .status,
                0);
    EXPECT_EQ(Slurp(In(std::string("a") + type)), Slurp(In(std::string("b") + type)));
    EXPECT_NE(Slurp(In(std::string("a") + type)), Slurp(In(std::string("c") + type)));
  }
  EXPECT_NE(ContentXml(In("a.odt")).find("رقم الورقة: 7"), std::string::npos);
}

// Two versions in one run, each in its own file under its own name, of the same level and
// without an exercise in common; several sections make one sheet, a heading for each; the
// teacher's title heads it.
TEST_F(WorksheetCommand, VersionsMixedSectionsAndTheTeachersTitle) {
  const auto run = Worksheet({"linear,pair", "--level", "2", "--count", "3", "--seed", "4",
                              "--versions", "2", "--title", "اختبار قصير", "-o", In("w.odt")});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> names = Made();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"w-A.odt", "w-B.odt"}));
  std::vector<std::string> equations[2];
  const std::regex equation("<text:p text:style-name=\"Equation\">([^<]*)</text:p>");
  for (int version = 0; version < 2; ++version) {
    const std::string content = ContentXml(In(version == 0 ? "w-A.odt" : "w-B.odt"));
    SCOPED_TRACE(version);
    EXPECT_NE(content.find(version == 0 ? "النموذج أ" : "النموذج ب"), std::string::npos);
    EXPECT_NE(content.find(">اختبار قصير</text:h>"), std::string::npos);
    EXPECT_NE(content.find(">حل معادلة الدرجة الاولى فى مجهول واحد</text:h>"), std::string::npos);
    EXPECT_NE(content.find(">تمثيل الزوج المرتب</text:h>"), std::string::npos);
    for (auto match = std::sregex_iterator(content.begin(), content.end(), equation);
         match != std::sregex_iterator(); ++match)
      equations[version].push_back((*match)[1]);
    EXPECT_EQ(equations[version].size(), 6u);
  }
  for (const auto& written : equations[0])
    EXPECT_EQ(std::count(equations[1].begin(), equations[1].end(), written), 0) << written;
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
  EXPECT_EQ(Count(Output("unzip -l '" + In("w.odt") + "'"), "Pictures/"),
            3u);  // the grid and 2 graphs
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
