// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <vector>

#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "sections/common/ui/entry_window.h"
#include "sections/linear/core/linear_design.h"
#include "sections/section_table.h"
#include "shell/core/window_id.h"
#include "shell/tools/text_picture.h"
#include "shell/ui/main_window.h"

namespace zanbar::shell {
namespace {

const QDir kAssets(ZANBAR_ASSETS);
const QDir kSources(QStringLiteral(ZANBAR_ASSETS) + "/src");

// The pictures the sections' buttons name, as shipped.
QStringList ButtonPictures() {
  QStringList files;
  for (const auto& section : sections::AllSections())
    for (const auto& control : section.makeForm()->Design().controls)
      if (control.picture != entry::PictureWindow::None)
        files.append(entry::ui::ToQt(control.pictureFile));
  return files;
}

// Ink: pixels well away from the picture's most common colour, its paper.
double InkShare(const QImage& picture) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  const QRgb paper = std::max_element(counts.begin(), counts.end()).key();
  int ink = 0;
  for (const auto& [colour, pixels] : counts.asKeyValueRange())
    if (qGray(colour) < qGray(paper) - 80) ink += pixels;
  return double(ink) / (picture.width() * picture.height());
}

// Each in Western digits, and again with Arabic-Indic digits in their own folder.
TEST(ShippedPictures, EveryButtonsPictureIsAGifWithTextOnIt) {
  QStringList files = ButtonPictures();
  // A quick-help and an exercise picture for each section.
  ASSERT_EQ(files.size(), 2 * std::ssize(sections::AllSections()));
  for (const QString& file : ButtonPictures()) files.append("arabic-indic/" + file);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    QImageReader reader(kAssets.filePath(file));
    EXPECT_EQ(reader.format(), "gif");
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(picture.size(), QSize(297, 153));
    // Lines of text, not a blank or a solid block.
    EXPECT_GT(InkShare(picture), 0.05);
    EXPECT_LT(InkShare(picture), 0.5);
  }
}

TEST(ShippedPictures, AboutPictureAndLogo) {
  const struct {
    const char* file;
    QSize size;
  } pictures[] = {
      {"about.png", {300, 150}}, {"arabic-indic/about.png", {300, 150}}, {"logo.png", {50, 49}}};
  for (const auto& shipped : pictures) {
    SCOPED_TRACE(shipped.file);
    const QImage picture = QImageReader(kAssets.filePath(shipped.file)).read();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), shipped.size);
    EXPECT_GT(picture.convertToFormat(QImage::Format_Indexed8).colorCount(), 2);
  }
}

// Every text is whole in its picture, and every picture has its text to be rebuilt from.
TEST(ShippedPictures, EachPictureIsDrawnWholeFromItsText) {
  const QDir sources(kAssets.filePath("src"));
  QSet<QString> drawn;
  for (const QString& name : sources.entryList({"*.txt"}, QDir::Files)) {
    SCOPED_TRACE(name.toStdString());
    const auto text = tools::ReadPictureText(sources.filePath(name));
    EXPECT_FALSE(text.title.isEmpty());
    for (const auto digits : {entry::Digits::Western, entry::Digits::ArabicIndic}) {
      const auto picture = tools::DrawPicture(text, digits);
      EXPECT_TRUE(picture.problem.isEmpty()) << picture.problem.toStdString();
      EXPECT_FALSE(picture.image.isNull());
    }
    drawn.insert(text.name);
  }
  QSet<QString> shipped = {"about", "logo"};
  for (const QString& file : ButtonPictures()) shipped.insert(QFileInfo(file).completeBaseName());
  EXPECT_EQ(drawn, shipped);
}

TEST(TextPicture, ALineTooLongIsNamed) {
  const tools::PictureText text{"one1", "عنوان", {QString(200, QChar(0x0633)), "سطر قصير"}};
  const auto picture = tools::DrawPicture(text, entry::Digits::Western);
  EXPECT_TRUE(picture.problem.contains(QString(200, QChar(0x0633))));
}

// Arabic lines stand flush against the right edge, whatever they begin with: a letter, a sign
// after it ("أ= ..."), a quotation mark or a number.
TEST(TextPicture, EveryLineEndsAtTheSameRightEdge) {
  const tools::PictureText text{
      "one1",
      "عنوان",
      {"تحل المعادلة أس+ب=ج لإيجاد قيمة س.", "أ= معامل س", "«الحل الجبرى» يكتب الحل", "(1) 2س=8"}};
  const auto picture = tools::DrawPicture(text, entry::Digits::ArabicIndic);
  ASSERT_TRUE(picture.problem.isEmpty());
  const QImage& image = picture.image;
  const QRgb paper = image.pixel(image.width() / 2, image.height() - 4);
  // The rightmost ink in each band of rows below the title, one band a line.
  std::vector<int> rightEdges;
  int bandRight = -1;
  for (int y = 30; y < image.height() - 4; ++y) {
    int right = -1;
    for (int x = image.width() - 12; x > image.width() / 2 && right < 0; --x)
      if (image.pixel(x, y) != paper) right = x;
    if (right >= 0) {
      bandRight = std::max(bandRight, right);
    } else if (bandRight >= 0) {
      rightEdges.push_back(bandRight);
      bandRight = -1;
    }
  }
  ASSERT_EQ(rightEdges.size(), text.lines.size());
  // A glyph's own side bearing leaves a pixel or three.
  for (int edge : rightEdges) EXPECT_NEAR(edge, rightEdges.front(), 3);
}

TEST(HelpPage, ArabicRightToLeftAndSelfContained) {
  QFile page(kAssets.filePath("index.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(html.contains("lang=\"ar\" dir=\"rtl\""));
  EXPECT_TRUE(html.contains("charset=\"utf-8\""));
  EXPECT_FALSE(html.contains("<script", Qt::CaseInsensitive));
  EXPECT_FALSE(html.contains("src=\"http", Qt::CaseInsensitive));
  EXPECT_FALSE(html.contains("<link", Qt::CaseInsensitive));
  // One part for each section, and the answers to the exercise pictures.
  for (const char* part : {"id=\"linear\"", "id=\"linear2\"", "id=\"system\"", "id=\"quadratic\"",
                           "id=\"pair\"", "id=\"answers\"", "id=\"menus\""})
    EXPECT_TRUE(html.contains(part)) << part;
}

// Where the caret stands at each position of a text outside words, as ranks from the left:
// two layouts with the same ranks show the numbers, signs and brackets in the same order,
// whatever their fonts (a font may join letters into one glyph, and so its carets).
std::vector<int> CaretRanks(const QString& text, const std::function<double(int)>& caretX) {
  std::vector<double> places;
  for (int position = 0; position <= text.size(); ++position) {
    const bool inWord = position > 0 && position < text.size() && text[position - 1].isLetter() &&
                        text[position].isLetter();
    if (!inWord) places.push_back(caretX(position));
  }
  std::vector<double> sorted = places;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> ranks;
  for (double place : places)
    ranks.push_back(
        static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), place) - sorted.begin()));
  return ranks;
}

std::vector<int> PictureRanks(const QString& cell) {
  const tools::CellSetting setting = tools::SetCell(cell, Qt::AlignRight, entry::Digits::Western);
  QFont font("Noto Sans Arabic");
  font.setPixelSize(14);
  QTextLayout layout(setting.text, font);
  layout.setTextOption(setting.option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(2000);
  layout.endLayout();
  return CaretRanks(setting.text, [&](int position) { return line.cursorToX(position); });
}

std::vector<int> PreviewRanks(QLineEdit& preview, const QString& cell) {
  const QString text = entry::ui::Shown(entry::ui::FromQt(cell));
  preview.setText(text);
  return CaretRanks(text, [&](int position) {
    preview.setCursorPosition(position);
    return preview.inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
  });
}

// Every equation and pair on the exercise and help cards reads as the section's preview
// shows the same text: a minus stays where the pupil sees it in the program.
TEST(ShippedPictures, NumbersReadAsThePreviewShowsThem) {
  entry::testing::RecordingMessages messages;
  ui::MainWindow window(&messages);
  window.Load();
  const sections::Section& linear = sections::AllSections().front();
  window.Choose(linear, false);
  auto* preview = qobject_cast<QLineEdit*>(
      window.Entry(EntryWindowOf(linear))->Control(sections::linear::kPreviewBox));
  ASSERT_NE(preview, nullptr);
  int checked = 0;
  for (const QString& file : kSources.entryList({"*.txt"})) {
    const tools::PictureText text = tools::ReadPictureText(kSources.filePath(file));
    for (const QString& line : text.lines)
      for (const QString& cell : line.split(" | ")) {
        if (!cell.contains(QRegularExpression("[0-9]"))) continue;
        SCOPED_TRACE(entry::ui::FromQt(file + ": " + cell));
        EXPECT_EQ(PictureRanks(cell), PreviewRanks(*preview, cell.trimmed()));
        ++checked;
      }
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace zanbar::shell
