// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QStringList>
#include <vector>

#include "entry/ui/qt_text.h"
#include "sections/section_table.h"
#include "shell/core/window_id.h"
#include "shell/tools/text_picture.h"

namespace zanbar::shell {
namespace {

const QDir kAssets(ZANBAR_ASSETS);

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

TEST(ShippedPictures, EveryButtonsPictureIsAGifWithTextOnIt) {
  const QStringList files = ButtonPictures();
  ASSERT_EQ(files.size(), 10);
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
  } pictures[] = {{"about.png", {300, 150}}, {"logo.png", {50, 49}}};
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
    const auto picture = tools::DrawPicture(text);
    EXPECT_TRUE(picture.problem.isEmpty()) << picture.problem.toStdString();
    EXPECT_FALSE(picture.image.isNull());
    drawn.insert(text.name);
  }
  QSet<QString> shipped = {"about", "logo"};
  for (const QString& file : ButtonPictures()) shipped.insert(QFileInfo(file).completeBaseName());
  EXPECT_EQ(drawn, shipped);
}

TEST(TextPicture, ALineTooLongIsNamed) {
  const tools::PictureText text{"one1", "عنوان", {QString(200, QChar(0x0633)), "سطر قصير"}};
  const auto picture = tools::DrawPicture(text);
  EXPECT_TRUE(picture.problem.contains(QString(200, QChar(0x0633))));
}

// Arabic lines stand flush against the right edge, whatever they begin with: a letter, a sign
// after it ("أ= ..."), a quotation mark or a number.
TEST(TextPicture, EveryLineEndsAtTheSameRightEdge) {
  const tools::PictureText text{
      "one1",
      "عنوان",
      {"تحل المعادلة أس+ب=ج لإيجاد قيمة س.", "أ= معامل س", "«الحل الجبرى» يكتب الحل", "(1) 2س=8"}};
  const auto picture = tools::DrawPicture(text);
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

}  // namespace
}  // namespace zanbar::shell
