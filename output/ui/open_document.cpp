// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/open_document.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "entry/core/reading_order.h"
#include "entry/ui/shown_numbers.h"
#include "output/core/zip_archive.h"

namespace zanbar::output::ui {
namespace {

// Turns paragraphs, pictures, tables and rows of cells into OpenDocument packages: the XML parts
// are gathered in memory, zipped, and written to the device in one call. An OpenDocumentText is
// filled in page order; its body and its automatic styles grow as two separate XML streams held by
// written_, while its pictures wait in a list. Write wraps these in their roots and passes them to
// WritePackage, and WriteSpreadsheet does the same with content made from its rows. BeginTable,
// BeginRow and BeginCell leave their elements open in the body, so the matching End calls must
// come, innermost first, before Write.
constexpr char kNamespaces[] =
    R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
    R"( xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0")"
    R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
    R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
    R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")"
    R"( xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0")"
    R"( xmlns:xlink="http://www.w3.org/1999/xlink")"
    R"( xmlns:dc="http://purl.org/dc/elements/1.1/")"
    R"( xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0")"
    R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"
    R"( office:version="1.3")";

// Arabic letters in an Arabic face; digits and Latin letters in one that has them. Both are
// installed with the program.
constexpr char kArabicFont[] = "Noto Sans Arabic";
constexpr char kWesternFont[] = "DejaVu Sans";

// The style:name values must stay equal to kArabicFont and kWesternFont, because the text
// properties refer to a face by that name. The family has inner quotes because it contains spaces.
constexpr char kFontFaces[] =
    R"(<office:font-face-decls>)"
    R"(<style:font-face style:name="Noto Sans Arabic" svg:font-family="'Noto Sans Arabic'")"
    R"( style:font-family-generic="swiss" style:font-pitch="variable"/>)"
    R"(<style:font-face style:name="DejaVu Sans" svg:font-family="'DejaVu Sans'")"
    R"( style:font-family-generic="swiss" style:font-pitch="variable"/>)"
    R"(</office:font-face-decls>)";

// A document's paragraph style: its name, the one it builds on, and what it sets.
struct ParagraphStyle {
  // WriteParagraphStyle recognises the picture style by comparing this pointer, not the letters.
  // The table must therefore use the shared constant itself; a separate literal with the same
  // spelling could be given a fixed line height, which does not suit a picture.
  const char16_t* name;
  const char* shownName;
  const char* parent;
  // Also sets the space below the paragraph, a tenth of this number in millimetres: 12 points give
  // 1.20mm.
  double points;
  bool bold;
  // Right or center: set by side, not as "start", which a word processor takes as the left
  // inside a table's cells.
  const char* align;
  bool keepWithNext;
  // Starts the paragraph on a new page and counts the pages from 1 again.
  bool newPart;
  // Multiplied by the points to give a fixed height: 12 at 1.45 is 17.4pt, and the worked
  // solutions, 9.5 at 1.3, take 12.35pt.
  double lineStep = 1.45;  // a line's height, in the text's size
};

// Size, weight, alignment and margins are written out for every row, so they do not follow a
// change in the parent. A new size for Title, for example, has to be given to PartTitle as well.
constexpr ParagraphStyle kParagraphStyles[] = {
    {paragraph_style::Body, "Text body", "Standard", 12, false, "right", false, false},
    {paragraph_style::Title, "Title", "Standard", 20, true, "center", true, false},
    {paragraph_style::PartTitle, "Part title", "Title", 20, true, "center", true, true},
    {paragraph_style::Subtitle, "Subtitle", "Standard", 11, false, "center", true, false},
    {paragraph_style::Heading, "Heading 2", "Standard", 15, true, "right", true, false},
    {paragraph_style::Task, "Exercise task", "Standard", 12, true, "right", false, false},
    {paragraph_style::Equation, "Equation", "Standard", 15, false, "center", false, false},
    {paragraph_style::Room, "Working room", "Standard", 12, false, "center", false, false},
    {paragraph_style::Small, "Small", "Standard", 10, false, "right", false, false},
    {paragraph_style::Key, "Worked solution", "Standard", 9.5, false, "right", false, false, 1.3},
    {paragraph_style::Picture, "Picture", "Standard", 10, false, "center", false, false},
};

// Every number in reading order, as the program shows it; the stored texts stay as they are.
QString Shown(const QString& text) {
  // The digits setting is read as text is added, while WriteStyles reads it again when the file is
  // written. It should stay the same from the first paragraph to Write, or the text and the page
  // numbers will use different digits.
  return QString::fromStdString(
      entry::ForDisplay(text.toStdString(), entry::ui::ShownDigits::Setting().Current()));
}

// QString::number ignores the user's locale, so the decimal mark is always the point that XML
// lengths need: 1.2 becomes "1.20mm".
QString Mm(double millimetres) { return QString::number(millimetres, 'f', 2) + "mm"; }

// Sizes, weights and language for both the Western and the complex (Arabic) script.
void WriteTextProperties(QXmlStreamWriter& xml, double points, bool bold) {
  // An empty element's tag stays open for attributes until something else is written, so all the
  // attributes below must follow it directly.
  xml.writeEmptyElement("style:text-properties");
  const QString size = QString::number(points) + "pt";
  const QString weight = bold ? "bold" : "normal";
  xml.writeAttribute("style:font-name", kWesternFont);
  xml.writeAttribute("fo:font-size", size);
  xml.writeAttribute("fo:font-weight", weight);
  xml.writeAttribute("fo:language", "ar");
  xml.writeAttribute("fo:country", "EG");
  xml.writeAttribute("style:font-name-complex", kArabicFont);
  xml.writeAttribute("style:font-size-complex", size);
  xml.writeAttribute("style:font-weight-complex", weight);
  xml.writeAttribute("style:language-complex", "ar");
  xml.writeAttribute("style:country-complex", "EG");
}

void WriteParagraphStyle(QXmlStreamWriter& xml, const ParagraphStyle& style) {
  xml.writeStartElement("style:style");
  xml.writeAttribute("style:name", QString::fromUtf16(style.name));
  xml.writeAttribute("style:display-name", style.shownName);
  xml.writeAttribute("style:family", "paragraph");
  xml.writeAttribute("style:parent-style-name", style.parent);
  // Names the master page that WriteStyles defines, the one with the footer. The two names must
  // match for the new part to keep its page size and numbering.
  if (style.newPart) xml.writeAttribute("style:master-page-name", "Standard");
  xml.writeEmptyElement("style:paragraph-properties");
  xml.writeAttribute("fo:text-align", style.align);
  xml.writeAttribute("style:writing-mode", "rl-tb");
  xml.writeAttribute("fo:margin-top", "0mm");
  xml.writeAttribute("fo:margin-bottom", Mm(style.points / 10));
  // Arabic faces leave room for marks far above and below the letters: a line set by the
  // face alone is twice the size of its text.
  // A picture's paragraph is as tall as its picture.
  if (style.name != paragraph_style::Picture)
    xml.writeAttribute("fo:line-height", QString::number(style.points * style.lineStep) + "pt");
  if (style.keepWithNext) xml.writeAttribute("fo:keep-with-next", "always");
  // These attributes still belong to the paragraph properties, so they must be written before
  // WriteTextProperties starts the next element.
  if (style.newPart) {
    xml.writeAttribute("fo:break-before", "page");
    xml.writeAttribute("style:page-number", "1");
  }
  WriteTextProperties(xml, style.points, style.bold);
  xml.writeEndElement();
}

// LibreOffice's numbering in Arabic-Indic digits, as it writes it itself.
const QString kArabicIndicPageNumbers = QString::fromUtf8("١, ٢, ٣, ...");

constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// A piece of XML written without a root of its own: the roots carry the namespaces.
QByteArray Fragment(const std::function<void(QXmlStreamWriter&)>& write) {
  // The callback must finish with an end element. If its last call were writeEmptyElement, the tag
  // would still lack its closing "/>" when the bytes are returned, since nothing later would
  // complete it.
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  write(xml);
  return bytes;
}

// Joins finished XML as plain bytes: nothing is escaped or checked here, so the inside must
// already be well formed and use only the prefixes in kNamespaces.
QByteArray Document(const char* root, const QByteArray& inside) {
  return QByteArray(kXmlDeclaration) + "<" + root + kNamespaces + ">" + inside + "</" + root +
         ">\n";
}

// The format fixes the order of the three groups: named styles, automatic styles, master pages.
// They are linked by name: the master page uses the "A4" layout and its footer paragraph uses the
// "Footer" style.
void WriteStyles(QXmlStreamWriter& xml) {
  xml.writeStartElement("office:styles");
  xml.writeStartElement("style:default-style");
  xml.writeAttribute("style:family", "paragraph");
  xml.writeEmptyElement("style:paragraph-properties");
  xml.writeAttribute("style:writing-mode", "rl-tb");
  WriteTextProperties(xml, 12, false);
  xml.writeEndElement();
  // The common parent named in the paragraph table; it must exist under exactly this name.
  xml.writeStartElement("style:style");
  xml.writeAttribute("style:name", "Standard");
  xml.writeAttribute("style:family", "paragraph");
  xml.writeEmptyElement("style:paragraph-properties");
  xml.writeAttribute("style:writing-mode", "rl-tb");
  xml.writeAttribute("fo:text-align", "right");
  xml.writeEndElement();
  for (const ParagraphStyle& style : kParagraphStyles) WriteParagraphStyle(xml, style);
  WriteParagraphStyle(xml, {u"Footer", "Footer", "Standard", 10, false, "center", false, false});
  xml.writeEndElement();  // office:styles

  xml.writeStartElement("office:automatic-styles");
  xml.writeStartElement("style:page-layout");
  xml.writeAttribute("style:name", "A4");
  xml.writeEmptyElement("style:page-layout-properties");
  xml.writeAttribute("fo:page-width", "210mm");
  xml.writeAttribute("fo:page-height", "297mm");
  // Side margins of 15mm on a 210mm page leave 180mm for text, the width that a full-width table's
  // columns should add up to.
  for (const char* side : {"fo:margin-top", "fo:margin-left", "fo:margin-right"})
    xml.writeAttribute(side, "15mm");
  xml.writeAttribute("fo:margin-bottom", "10mm");
  xml.writeAttribute("style:print-orientation", "portrait");
  xml.writeAttribute("style:writing-mode", "rl-tb");
  // The pages are numbered in the digits the pupil chose, in the word processor's name for them.
  const bool arabicIndic =
      entry::ui::ShownDigits::Setting().Current() == entry::Digits::ArabicIndic;
  // This attribute goes to the page layout properties, whose tag is still open. Once the footer
  // style below is started it would land on the wrong element.
  if (arabicIndic) xml.writeAttribute("style:num-format", kArabicIndicPageNumbers);
  xml.writeStartElement("style:footer-style");
  xml.writeEmptyElement("style:header-footer-properties");
  xml.writeAttribute("fo:min-height", "6mm");
  xml.writeAttribute("fo:margin-top", "4mm");
  xml.writeEndElement();
  xml.writeEndElement();  // style:page-layout
  xml.writeEndElement();  // office:automatic-styles

  xml.writeStartElement("office:master-styles");
  xml.writeStartElement("style:master-page");
  xml.writeAttribute("style:name", "Standard");
  xml.writeAttribute("style:page-layout-name", "A4");
  xml.writeStartElement("style:footer");
  xml.writeStartElement("text:p");
  xml.writeAttribute("text:style-name", "Footer");
  xml.writeCharacters(QString::fromUtf8("الصفحة "));
  xml.writeStartElement("text:page-number");
  if (arabicIndic) xml.writeAttribute("style:num-format", kArabicIndicPageNumbers);
  xml.writeAttribute("text:select-page", "current");
  // Only a starting text for the field: a word processor replaces it with each page's own number.
  xml.writeCharacters(arabicIndic ? QString::fromUtf8("١") : QStringLiteral("1"));
  xml.writeEndElement();
  xml.writeEndElement();  // text:p
  xml.writeEndElement();  // style:footer
  xml.writeEndElement();  // style:master-page
  xml.writeEndElement();  // office:master-styles
}

QByteArray StylesXml() {
  return Document("office:document-styles", kFontFaces + Fragment(WriteStyles));
}

// An automatic style and its properties' element, which takes the attributes that follow; its
// end is left to the caller.
void StartStyle(QXmlStreamWriter& xml, const QString& name, const char* family,
                const char* properties) {
  xml.writeStartElement("style:style");
  xml.writeAttribute("style:name", name);
  xml.writeAttribute("style:family", family);
  xml.writeEmptyElement(properties);
}

// The styles every table shares: rows that stay on one page, cells set at their top with a
// thin line under each.
void WriteTablePartStyles(QXmlStreamWriter& xml) {
  // BeginRow, BeginCell and Frame refer to these three styles by the same plain words, so a
  // renaming must be made in both places. Names made by BeginTable, such as "Table1", cannot clash
  // with them.
  StartStyle(xml, "Row", "table-row", "style:table-row-properties");
  xml.writeAttribute("fo:keep-together", "always");
  xml.writeEndElement();
  StartStyle(xml, "Cell", "table-cell", "style:table-cell-properties");
  xml.writeAttribute("fo:padding", "1.5mm");
  xml.writeAttribute("fo:border", "none");
  xml.writeAttribute("fo:border-bottom", "0.3pt solid #a0a0a0");
  xml.writeAttribute("style:vertical-align", "top");
  xml.writeEndElement();
  StartStyle(xml, "Frame", "graphic", "style:graphic-properties");
  xml.writeAttribute("style:vertical-pos", "top");
  xml.writeAttribute("style:vertical-rel", "baseline");
  xml.writeAttribute("fo:border", "none");
  xml.writeEndElement();
}

// A reader needs the automatic styles ahead of the body, yet a table's styles become known only
// while the body is being written. That is why the two are collected apart and joined here, with
// the shared table styles first.
QByteArray ContentXml(const QByteArray& automaticStyles, const QByteArray& body) {
  // The inner brackets matter: they make a QByteArray first, to which the font faces can be added.
  // Without them the sum would begin with two plain character arrays, which C++ cannot add.
  return Document("office:document-content",
                  kFontFaces + ("<office:automatic-styles>" + Fragment(WriteTablePartStyles)) +
                      automaticStyles + "</office:automatic-styles><office:body><office:text>" +
                      body + "</office:text></office:body>");
}

// The title is escaped by the writer but does not pass through Shown, so its numbers keep their
// stored form.
QByteArray MetaXml(const QString& title) {
  return Document("office:document-meta", Fragment([&](QXmlStreamWriter& xml) {
                    xml.writeStartElement("office:meta");
                    xml.writeTextElement("meta:generator", "zanbar");
                    xml.writeTextElement("dc:title", title);
                    xml.writeTextElement("dc:language", "ar-EG");
                    xml.writeEndElement();
                  }));
}

// Has its own declaration and namespace, so it uses neither Fragment nor Document. It lists the
// given members, but not the mimetype member or itself, which WritePackage adds.
QByteArray ManifestXml(const char* mimetype, const std::vector<PackageMember>& members) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.writeStartDocument();
  xml.writeStartElement("manifest:manifest");
  xml.writeAttribute("xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
  xml.writeAttribute("manifest:version", "1.3");
  const auto entry = [&](const QString& path, const char* type) {
    xml.writeEmptyElement("manifest:file-entry");
    xml.writeAttribute("manifest:full-path", path);
    xml.writeAttribute("manifest:media-type", type);
  };
  // The path "/" stands for the whole package, and its type must be the same as the content of the
  // mimetype member.
  entry("/", mimetype);
  for (const PackageMember& member : members) entry(member.path, member.mediaType);
  // Also closes the manifest element, which is still open.
  xml.writeEndDocument();
  return bytes;
}

QByteArray Png(const QImage& image) {
  QImage stored = image;
  // A sheet has a few colours: kept as a palette, it takes a quarter of the room.
  const QImage paletted =
      image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  // The palette is kept only if turning it back gives exactly the same pixels. An image with more
  // than 256 colours loses some on the way, fails the comparison and is saved in its own format.
  if (paletted.colorCount() <= 256 && paletted.convertToFormat(image.format()) == image)
    stored = paletted;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  stored.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

OpenDocumentText::OpenDocumentText(QString title) : title_(std::move(title)) {}

void OpenDocumentText::Paragraph(const QString& text, QStringView style) {
  TextElement("text:p", text, style, 0);
}

void OpenDocumentText::Heading(const QString& text, QStringView style, int level) {
  TextElement("text:h", text, style, level);
}

// Paragraph passes level 0, which leaves the outline attribute out. Heading must pass 1 or more
// for its text to take a place in the document's outline.
void OpenDocumentText::TextElement(const char* element, const QString& text, QStringView style,
                                   int outlineLevel) {
  QXmlStreamWriter& xml = written_->bodyXml;
  xml.writeStartElement(element);
  xml.writeAttribute("text:style-name", style.toString());
  if (outlineLevel > 0) xml.writeAttribute("text:outline-level", QString::number(outlineLevel));
  // The writer escapes "<" and "&", so callers pass plain text, not markup. A reader folds a run
  // of spaces or a line break into a single space, as the format prescribes.
  xml.writeCharacters(Shown(text));
  xml.writeEndElement();
}

// Encodes the image at once, so the caller may change or drop it afterwards. The returned name is
// the picture's path inside the package, "Pictures/picture-1.png" for the first, and is what Frame
// expects; one added picture can be framed several times.
QString OpenDocumentText::AddPicture(const QImage& image) {
  QString name = QStringLiteral("Pictures/picture-%1.png").arg(pictures_.size() + 1);
  pictures_.push_back({name, Png(image)});
  return name;
}

// Needs an open paragraph around it, since the frame is anchored as a character. Frames are
// counted apart from pictures, so a picture shown twice still gets two different frame names.
void OpenDocumentText::Frame(const QString& name, double widthMm, double heightMm) {
  written_->bodyXml.writeStartElement("draw:frame");
  written_->bodyXml.writeAttribute("draw:style-name", "Frame");
  written_->bodyXml.writeAttribute("draw:name", QStringLiteral("frame-%1").arg(++frames_));
  written_->bodyXml.writeAttribute("text:anchor-type", "as-char");
  written_->bodyXml.writeAttribute("svg:width", Mm(widthMm));
  written_->bodyXml.writeAttribute("svg:height", Mm(heightMm));
  written_->bodyXml.writeEmptyElement("draw:image");
  written_->bodyXml.writeAttribute("xlink:href", name);
  written_->bodyXml.writeAttribute("xlink:type", "simple");
  written_->bodyXml.writeAttribute("xlink:show", "embed");
  written_->bodyXml.writeAttribute("xlink:actuate", "onLoad");
  written_->bodyXml.writeEndElement();
}

void OpenDocumentText::PictureParagraph(const QString& name, double widthMm, double heightMm) {
  written_->bodyXml.writeStartElement("text:p");
  written_->bodyXml.writeAttribute("text:style-name", QString::fromUtf16(paragraph_style::Picture));
  Frame(name, widthMm, heightMm);
  written_->bodyXml.writeEndElement();
}

// Writes to both streams: the styles of the table and its columns go to the automatic styles, the
// elements using them to the body. Widths of 60 and 120 in the first table give "Table1" at
// 180.00mm with columns "Table1.C1" and "Table1.C2". The table element stays open for the rows.
void OpenDocumentText::BeginTable(std::span<const double> columnWidthsMm) {
  const QString table = QStringLiteral("Table%1").arg(++tables_);
  double width = 0;
  for (const double column : columnWidthsMm) width += column;
  StartStyle(written_->stylesXml, table, "table", "style:table-properties");
  written_->stylesXml.writeAttribute("style:width", Mm(width));
  written_->stylesXml.writeAttribute("table:align", "margins");
  written_->stylesXml.writeAttribute("style:writing-mode", "rl-tb");
  written_->stylesXml.writeAttribute("fo:margin-bottom", "2mm");
  // The table's style must be closed here, or the column styles below would be nested inside it.
  written_->stylesXml.writeEndElement();
  written_->bodyXml.writeStartElement("table:table");
  written_->bodyXml.writeAttribute("table:name", table);
  written_->bodyXml.writeAttribute("table:style-name", table);
  // Columns are declared before the first row, as the format requires. The table runs from right
  // to left, so the first width belongs to the rightmost column.
  for (size_t column = 0; column < columnWidthsMm.size(); ++column) {
    const QString name = QStringLiteral("%1.C%2").arg(table).arg(column + 1);
    StartStyle(written_->stylesXml, name, "table-column", "style:table-column-properties");
    written_->stylesXml.writeAttribute("style:column-width", Mm(columnWidthsMm[column]));
    written_->stylesXml.writeEndElement();
    written_->bodyXml.writeEmptyElement("table:table-column");
    written_->bodyXml.writeAttribute("table:style-name", name);
  }
}

void OpenDocumentText::BeginRow() {
  written_->bodyXml.writeStartElement("table:table-row");
  written_->bodyXml.writeAttribute("table:style-name", "Row");
}

void OpenDocumentText::BeginCell() {
  written_->bodyXml.writeStartElement("table:table-cell");
  written_->bodyXml.writeAttribute("table:style-name", "Cell");
  written_->bodyXml.writeAttribute("office:value-type", "string");
}

// The three End calls do the same thing: close the innermost open element, whatever it is. An
// EndRow called while a cell is open would close the cell instead, and everything after it would
// be one level too deep.
void OpenDocumentText::EndCell() { written_->bodyXml.writeEndElement(); }
void OpenDocumentText::EndRow() { written_->bodyXml.writeEndElement(); }
void OpenDocumentText::EndTable() { written_->bodyXml.writeEndElement(); }

bool WritePackage(QIODevice& device, const char* mimetype,
                  const std::vector<PackageMember>& members, QString& error) {
  const QByteArray manifest = ManifestXml(mimetype, members);
  // The zip members are made from views of these bytes, of the manifest and of the caller's
  // members. All of them must stay alive and unchanged until ZipArchive returns.
  std::vector<QByteArray> paths;
  paths.reserve(members.size());
  for (const PackageMember& member : members) paths.push_back(member.path.toUtf8());
  // The type first and not compressed, where a reader looks for it; the manifest last.
  std::vector<ZipMember> zipped = {{"mimetype", mimetype, true}};
  for (size_t i = 0; i < members.size(); ++i)
    zipped.push_back({std::string_view(paths[i].constData(), static_cast<size_t>(paths[i].size())),
                      std::string_view(members[i].bytes.constData(),
                                       static_cast<size_t>(members[i].bytes.size())),
                      members[i].stored});
  zipped.push_back({"META-INF/manifest.xml",
                    std::string_view(manifest.constData(), static_cast<size_t>(manifest.size())),
                    false});
  std::string reason;
  // The whole archive is built before the device is touched, so a refusal, such as too many
  // members, writes nothing and passes its reason on.
  const std::optional<std::string> archive = ZipArchive(zipped, reason);
  if (!archive) {
    error = QString::fromStdString(reason);
    return false;
  }
  const auto size = static_cast<qint64>(archive->size());
  // A short write counts as a failure. Success means that the device took every byte, not that
  // they have reached the disk.
  if (device.write(archive->data(), size) == size) return true;
  error = device.errorString();
  return false;
}

// Changes nothing in the document, so it can be called again. Every table must be ended first,
// because the body is taken exactly as it stands.
bool OpenDocumentText::Write(QIODevice& device, QString& error) const {
  std::vector<PackageMember> members = {
      {"content.xml", ContentXml(written_->automaticStyles, written_->body), "text/xml"},
      {"styles.xml", StylesXml(), "text/xml"},
      {"meta.xml", MetaXml(title_), "text/xml"}};
  // A PNG is already compressed, so pictures are stored as they are.
  for (const Picture& picture : pictures_)
    members.push_back({picture.name, picture.png, "image/png", true});
  return WritePackage(device, "application/vnd.oasis.opendocument.text", members, error);
}

// Unlike the text document, cells do not go through Shown: a number's text becomes the value a
// spreadsheet calculates with, so it must be in plain form such as "3.5", with Western digits and
// a point. The table's name also serves as the document's title.
bool WriteSpreadsheet(QIODevice& device, const QString& tableName,
                      const std::vector<std::vector<SpreadsheetCell>>& rows, QString& error) {
  const QByteArray styles = Fragment([](QXmlStreamWriter& xml) {
    StartStyle(xml, "Sheet", "table", "style:table-properties");
    xml.writeAttribute("table:display", "true");
    // Puts the first column at the right of the sheet.
    xml.writeAttribute("style:writing-mode", "rl-tb");
    xml.writeEndElement();
  });
  const QByteArray body = Fragment([&](QXmlStreamWriter& xml) {
    xml.writeStartElement("table:table");
    xml.writeAttribute("table:name", tableName);
    xml.writeAttribute("table:style-name", "Sheet");
    for (const auto& row : rows) {
      xml.writeStartElement("table:table-row");
      for (const SpreadsheetCell& cell : row) {
        // An empty cell is still written, to hold its place: in a row of "a", "" and "b", the "b"
        // stays in the third column. Rows may differ in length.
        xml.writeStartElement("table:table-cell");
        if (cell.number) {
          xml.writeAttribute("office:value-type", "float");
          xml.writeAttribute("office:value", cell.text);
        } else if (!cell.text.isEmpty()) {
          xml.writeAttribute("office:value-type", "string");
        }
        // The visible text, repeated beside the value for a number: "3.5" is written in both
        // places.
        if (!cell.text.isEmpty()) xml.writeTextElement("text:p", cell.text);
        xml.writeEndElement();
      }
      xml.writeEndElement();
    }
    xml.writeEndElement();
  });
  const QByteArray content = Document(
      "office:document-content", kFontFaces + ("<office:automatic-styles>" + styles) +
                                     "</office:automatic-styles><office:body><office:spreadsheet>" +
                                     body + "</office:spreadsheet></office:body>");
  // Holds only the font faces; the sheet sets no cell or page styles, so the reader's defaults
  // apply.
  const QByteArray sheetStyles = Document("office:document-styles", kFontFaces);
  return WritePackage(device, "application/vnd.oasis.opendocument.spreadsheet",
                      {{"content.xml", content, "text/xml"},
                       {"styles.xml", sheetStyles, "text/xml"},
                       {"meta.xml", MetaXml(tableName), "text/xml"}},
                      error);
}

}  // namespace zanbar::output::ui
