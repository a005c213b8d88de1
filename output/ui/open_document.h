// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <memory>
#include <span>
#include <vector>

class QIODevice;
class QImage;

namespace zanbar::output::ui {

// The paragraph styles every document of the program has, in styles.xml: right to left,
// Arabic as the language and complex-script font, sizes and weights set for the Arabic text.
namespace paragraph_style {
inline constexpr char16_t Body[] = u"Text_20_body";
inline constexpr char16_t Title[] = u"Title";
// A title that starts a part of its own: a new page, its pages numbered from 1.
inline constexpr char16_t PartTitle[] = u"Part_20_title";
inline constexpr char16_t Subtitle[] = u"Subtitle";
inline constexpr char16_t Heading[] = u"Heading_20_2";
inline constexpr char16_t Task[] = u"Exercise_20_task";
inline constexpr char16_t Equation[] = u"Equation";
inline constexpr char16_t Room[] = u"Working_20_room";
inline constexpr char16_t Small[] = u"Small";
inline constexpr char16_t Key[] = u"Worked_20_solution";
inline constexpr char16_t Picture[] = u"Picture";
}  // namespace paragraph_style

// A member of an OpenDocument package, named in its manifest with its media type.
struct PackageMember {
  QString path;
  QByteArray bytes;
  const char* mediaType;
  bool stored = false;  // not compressed (pictures, which are compressed already)
};

// Zips the package: its type first and stored, the members in order, then the manifest. The
// same members make the same bytes. False with the reason in error when it could not be made.
bool WritePackage(QIODevice& device, const char* mimetype,
                  const std::vector<PackageMember>& members, QString& error);

// A cell of a spreadsheet: text, or a number (its text a decimal number, as written).
struct SpreadsheetCell {
  QString text;
  bool number = false;
};

// An OpenDocument spreadsheet of one right-to-left table of this name, its first row the
// header.
bool WriteSpreadsheet(QIODevice& device, const QString& tableName,
                      const std::vector<std::vector<SpreadsheetCell>>& rows, QString& error);

// An OpenDocument text written by us: the body is given in order (paragraphs, headings,
// pictures, tables of fixed column widths), and Write zips it with its styles, pictures,
// metadata and manifest. The same content makes the same bytes. Texts are written as the
// program shows them, each number in reading order (entry/core/reading_order.h).
class OpenDocumentText {
 public:
  explicit OpenDocumentText(QString title);

  void Paragraph(const QString& text, QStringView style);
  // A heading of the outline level, in a heading's paragraph style.
  void Heading(const QString& text, QStringView style, int level);
  // Stores the picture (as PNG, 8-bit paletted where it has 256 colours or fewer) and gives
  // the name a frame refers to it by; a picture stored once may be shown many times.
  QString AddPicture(const QImage& image);
  // A picture alone in a centred paragraph, at the size given.
  void PictureParagraph(const QString& name, double widthMm, double heightMm);

  // A table of columns of these widths, first column on the right; its rows never split
  // across pages. Cells hold paragraphs and pictures.
  void BeginTable(std::span<const double> columnWidthsMm);
  void BeginRow();
  void BeginCell();
  void EndCell();
  void EndRow();
  void EndTable();

  // The zipped document; false with the reason in error when the archive could not be made.
  bool Write(QIODevice& device, QString& error) const;

 private:
  void Frame(const QString& name, double widthMm, double heightMm);
  // A paragraph or a heading (of an outline level above 0).
  void TextElement(const char* element, const QString& text, QStringView style, int outlineLevel);

  struct Picture {
    QString name;
    QByteArray png;
  };
  // The XML written so far; held apart so that the writers' buffers stay where they are when
  // the document is moved.
  struct Written {
    QByteArray body;
    QXmlStreamWriter bodyXml{&body};
    QByteArray automaticStyles;
    QXmlStreamWriter stylesXml{&automaticStyles};
  };
  QString title_;
  std::unique_ptr<Written> written_ = std::make_unique<Written>();
  std::vector<Picture> pictures_;
  int tables_ = 0;
  int frames_ = 0;
};

}  // namespace zanbar::output::ui
