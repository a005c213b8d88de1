// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as a reader sees them: each surface's font lays out the shown texts with Qt's own
// text layout, and the glyphs stand, from left to right, in the order an Arabic reader
// expects, for both kinds of digits.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "check/tests/section_working.h"
#include "check/ui/check_window.h"
#include "entry/core/reading_order.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "graph/ui/strip_window.h"
#include "output/ui/solution_window.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/common/ui/entry_window.h"
#include "sections/section_table.h"
#include "shell/ui/help_page_window.h"

namespace zanbar::shell {
namespace {

using entry::Digits;
using entry::ui::FromQt;
using entry::ui::ToQt;

// A text as stored, and what a reader sees from left to right: its characters by the place of
// their glyphs, spaces left out. Worked out by hand: the text read from the right, each
// number whole and left to right inside, its sign on its right, each bracket standing where
// it opens or closes in reading order (the glyph is mirrored, the character is the same).
struct Case {
  const char* text;
  const char* seen;
};

const Case kCases[] = {
    {"5", "5"},
    {"-1", "1-"},
    {"2.5", "2.5"},
    {"-1.5E+20", "1.5E+20-"},
    {"1.234568E-07", "1.234568E-07"},
    {"(-3، 2.5)", ")2.5،3-("},
    {"(3، 2)", ")2،3("},
    {"{3،2}", "}2،3{"},
    {"{3.2،-3.2}", "}3.2-،3.2{"},
    {"{(2،  1)}", "})1،2({"},
    {"{3}", "}3{"},
    {"س1 = س2 = 3", "3=2س=1س"},
    {"س = -1", "1-=س"},
    {"2س+(1)ص=5", "5=ص)1(+س2"},
    {"1س+(-1)ص=1", "1=ص)1-(+س1"},
    {"س2+(-5)س+(6)=0", "0=)6(+س)5-(+2س"},
    {"س = 1.234568E+07", "1.234568E+07=س"},
};

// The same for Arabic-Indic digits: each digit and the decimal point in their Arabic forms.
QString InArabicIndic(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c >= u'0' && c <= u'9') c = QChar(u'\u0660' + (c.unicode() - u'0'));
    if (c == u'.') c = QChar(u'\u066B');
  }
  return out;
}

bool IsMark(QChar c) { return (c >= u'\u2066' && c <= u'\u2069') || c == u'\u200E' || c.isSpace(); }

// The characters of the text from left to right by where their glyphs stand.
QString Seen(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(5000);
  layout.endLayout();
  struct Placed {
    double left;
    int index;
    QChar c;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < text.size(); ++i) {
    if (IsMark(text[i])) continue;
    const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
    double left = 1e9;
    for (const QGlyphRun& run : runs)
      for (const QPointF& point : run.positions()) left = std::min(left, point.x());
    placed.push_back({left, i, text[i]});
  }
  // Letters joined in one glyph (lam-alef and the like) share its place; they are read
  // from the right, so the later one stands on the left.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.left != b.left ? a.left < b.left : a.index > b.index;
  });
  QString seen;
  for (const Placed& p : placed) seen += p.c;
  return seen;
}

// The fonts the surfaces show numbers in, each named after where it is used.
std::map<std::string, QFont> SurfaceFonts() {
  std::map<std::string, QFont> fonts;
  sections::testing::FakePorts fakes;
  for (const auto& section : sections::AllSections()) {
    sections::ui::EntryWindow window(section.makeForm(), fakes.ports);
    for (auto* box : window.findChildren<QLineEdit*>()) {
      EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft) << FromQt(box->objectName());
      fonts[std::string(section.command) + " " + FromQt(box->objectName())] = box->font();
    }
  }
  output::ui::SolutionWindow solution;
  fonts["solution window"] = solution.findChild<QTextEdit*>()->font();
  graph::ui::StripWindow strip;
  for (auto* label : strip.findChildren<QLabel*>())
    fonts["strip " + FromQt(label->objectName())] = label->font();
  check::ui::CheckWindow check(
      check::testing::SectionProblem(check::testing::kLinear, {"3", "1", "7"}));
  fonts["check window equation"] = check.findChild<QLabel*>("Equation")->font();
  fonts["check window lines"] = check.Lines()->font();
  fonts["check window hints"] = check.HintText()->font();
  QFont picture("Noto Sans Arabic");
  picture.setPixelSize(14);
  fonts["exercise and help pictures"] = picture;
  ui::HelpPageWindow help;
  fonts["help page and report"] = help.Page().font();
  return fonts;
}

// Each case shown on each surface in both digits reads as worked out.
template <typename Cases>
void ExpectEverySurfaceShowsAsRead(const Cases& cases) {
  const std::map<std::string, QFont> fonts = SurfaceFonts();
  ASSERT_GT(fonts.size(), 10u);
  for (const auto& [surface, font] : fonts) {
    SCOPED_TRACE(surface + " (" + FromQt(QFontInfo(font).family()) + ")");
    for (const Case& c : cases)
      for (const Digits digits : {Digits::Western, Digits::ArabicIndic}) {
        SCOPED_TRACE(std::string(c.text) + (digits == Digits::Western ? " 0-9" : " ٠-٩"));
        const QString shown = ToQt(entry::ForDisplay(c.text, digits));
        const QString seen = QString::fromUtf8(c.seen);
        EXPECT_EQ(FromQt(Seen(shown, font)),
                  FromQt(digits == Digits::Western ? seen : InArabicIndic(seen)));
      }
  }
}

TEST(ReadingOrder, EverySurfaceShowsNumbersAsTheyAreRead) { ExpectEverySurfaceShowsAsRead(kCases); }

// What the pupil types into a number box, and what a reader sees of it in the box: the same
// as the preview under it shows, worked out by hand as above.
const Case kTypedCases[] = {
    {"-1", "1-"},
    {"2.5", "2.5"},
    {"-1.5E+3", "1.5E+3-"},
    {"1E-5", "1E-5"},
    {"2.5e3", "2.5e3"},
    {"-0.25E-12", "0.25E-12-"},
    {"1.234568E+07", "1.234568E+07"},
    {"-7e+1", "7e+1-"},
};

// The same text with every other digit in the Arabic-Indic form: typed in both kinds at once.
QString Mixed(const QString& text) {
  QString out = text;
  bool other = false;
  for (QChar& c : out)
    if (c >= u'0' && c <= u'9' && (other = !other)) c = QChar(u'\u0660' + (c.unicode() - u'0'));
  return out;
}

// Every number box, in either digits setting, typed in either kind or both: the box shows the
// number as the preview does.
TEST(ReadingOrder, NumberBoxesShowTypedNumbersAsThePreviewDoes) {
  sections::testing::FakePorts fakes;
  auto& setting = entry::ui::ShownDigits::Setting();
  int boxes = 0;
  for (const auto& section : sections::AllSections()) {
    sections::ui::EntryWindow window(section.makeForm(), fakes.ports);
    for (auto* box : window.findChildren<QLineEdit*>()) {
      if (box->isReadOnly()) continue;
      ++boxes;
      SCOPED_TRACE(std::string(section.command) + " " + FromQt(box->objectName()) + " (" +
                   FromQt(QFontInfo(box->font()).family()) + ")");
      for (const Digits digits : {Digits::Western, Digits::ArabicIndic}) {
        setting.Choose(digits);
        for (const Case& c : kTypedCases) {
          const QString western = QString::fromUtf8(c.text);
          for (const QString& typed : {western, InArabicIndic(western), Mixed(western)}) {
            SCOPED_TRACE(FromQt(typed) + (digits == Digits::Western ? " in 0-9" : " in ٠-٩"));
            box->setText(typed);
            const QString seen = QString::fromUtf8(c.seen);
            EXPECT_EQ(FromQt(Seen(box->text(), box->font())),
                      FromQt(digits == Digits::Western ? seen : InArabicIndic(seen)));
            EXPECT_EQ(window.Text(FromQt(box->objectName())), c.text) << "read back as typed";
          }
        }
      }
    }
  }
  setting.Choose(Digits::Western);
  EXPECT_GT(boxes, 10);
}

// A second table, written apart from the program by someone who never read this code: the
// same promise on texts the tutor shows (previews, solution lines, sets, words and numbers).
std::vector<Case> WrittenApartCases() {
  static std::vector<std::string> storage;
  std::vector<Case> cases;
  QFile file(QStringLiteral(ZANBAR_SHELL_TEST_DATA "/reading_order_cases.tsv"));
  if (!file.open(QIODevice::ReadOnly)) return cases;
  storage.clear();
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() < 2) continue;
    storage.push_back(fields[0].toStdString());
    storage.push_back(fields[1].toStdString());
  }
  for (std::size_t i = 0; i + 1 < storage.size(); i += 2)
    cases.push_back({storage[i].c_str(), storage[i + 1].c_str()});
  return cases;
}

TEST(ReadingOrder, TextsWrittenApartShowAsTheyAreRead) {
  const std::vector<Case> cases = WrittenApartCases();
  ASSERT_GE(cases.size(), 80u);
  ExpectEverySurfaceShowsAsRead(cases);
}

// A percentage in a right-to-left line: in 0–9 as Arabic texts show such numbers, the sign on
// the number's right; in ٠–٩ the Arabic sign after the number in reading order, on its left.
TEST(ReadingOrder, APercentageReadsAsInArabicTexts) {
  const std::map<std::string, QFont> fonts = SurfaceFonts();
  const struct {
    const char* text;
    Digits digits;
    const char* seen;
  } cases[] = {
      {"✓ 97%", Digits::Western, "97%✓"},
      {"✓ 97%", Digits::ArabicIndic, "٪٩٧✓"},
      {"-5%", Digits::Western, "5%-"},
      {"-5%", Digits::ArabicIndic, "٪٥-"},
  };
  for (const auto& [surface, font] : fonts) {
    SCOPED_TRACE(surface);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      EXPECT_EQ(FromQt(Seen(ToQt(entry::ForDisplay(c.text, c.digits)), font)), c.seen);
    }
  }
}

}  // namespace
}  // namespace zanbar::shell
