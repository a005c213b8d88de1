// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ui/sheet_canvas.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "graph/core/sheet_geometry.h"
#include "graph/ui/grid_drawing.h"
#include "graph/ui/grid_picture.h"

namespace zanbar::graph::ui {
namespace {

// A pen this wide already covers the sheet from any line through it.
constexpr int WidestPen = 2000;

// The most drawings and thin dots kept for drawing the sheet again: lessons draw a few hundred
// drawings and some thousands of dots between clearings; this keeps at most some megabytes.
constexpr std::size_t MostKeptDrawings = std::size_t{1} << 17;
constexpr std::size_t MostKeptThinDots = std::size_t{1} << 20;

// Beyond this radius in pixels a circle is drawn as chords of the arc near the sheet.
constexpr double LargeRadius = 2000;

QPointF ToPixels(double sheetX, double sheetY) {
  return {sheetX * PixelsPerCellAcross, sheetY * PixelsPerCellDown};
}

bool IsFinite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Dash patterns in pixels, those of the desktop's thin pens.
QList<qreal> DashPattern(LineStyle style) {
  switch (style) {
    case LineStyle::Dash:
      return {18, 6};
    case LineStyle::Dot:
      return {3, 3};
    case LineStyle::DashDot:
      return {9, 6, 3, 6};
    case LineStyle::DashDotDot:
      return {9, 3, 3, 3, 3, 3};
    case LineStyle::Solid:
      break;
  }
  return {};
}

// The part of the segment from a to b inside the box; nothing when it misses the box
// (Liang-Barsky). An end that is cut off lies exactly on the edge that cut it, so that a
// line along an axis stays exact however far away its ends are.
std::optional<QLineF> ClipToBox(QPointF a, QPointF b, const QRectF& box) {
  // Along the segment a + t·(b − a), t from 0 to 1: per edge, how fast the segment heads out
  // across it and how far inside it a lies.
  struct Edge {
    double outward, inside;
    bool upright;
    double at;
  };
  const QPointF delta = b - a;
  const Edge edges[] = {{-delta.x(), a.x() - box.left(), true, box.left()},
                        {delta.x(), box.right() - a.x(), true, box.right()},
                        {-delta.y(), a.y() - box.top(), false, box.top()},
                        {delta.y(), box.bottom() - a.y(), false, box.bottom()}};
  double enters = 0, leaves = 1;
  const Edge *enteredBy = nullptr, *leftBy = nullptr;
  for (const Edge& edge : edges) {
    if (edge.outward == 0) {
      if (edge.inside < 0) return std::nullopt;
      continue;
    }
    const double crossing = edge.inside / edge.outward;
    if (edge.outward < 0 && crossing > enters) {
      enters = crossing;
      enteredBy = &edge;
    } else if (edge.outward > 0 && crossing < leaves) {
      leaves = crossing;
      leftBy = &edge;
    }
  }
  if (enters > leaves) return std::nullopt;
  const auto end = [&](double along, const Edge* cut) {
    QPointF point = a + along * delta;
    if (cut) (cut->upright ? point.rx() : point.ry()) = cut->at;
    return QPointF(std::clamp(point.x(), box.left(), box.right()),
                   std::clamp(point.y(), box.top(), box.bottom()));
  };
  return QLineF(end(enters, enteredBy), end(leaves, leftBy));
}

// A picture of this size whose memory is taken from the system in one call, not page by page as
// the first painting touches it: on a virtual machine those hundreds of page faults cost more
// than drawing the whole sheet. Where the system cannot, the pages come as they are touched.
QImage PrefaultedImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(image.bits());
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end =
      (start + static_cast<std::uintptr_t>(image.sizeInBytes())) / page * page;
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
  return image;
}

// The pixels of the image that show the grid as it was get the grid as it is now.
void ChangeUncoveredPixels(QImage& image, const QImage& gridBefore, const QImage& gridAfter) {
  const QImage before = gridBefore.convertToFormat(image.format());
  const QImage after = gridAfter.convertToFormat(image.format());
  const int width = std::min({image.width(), before.width(), after.width()});
  const int height = std::min({image.height(), before.height(), after.height()});
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = 0; x < width; ++x)
      if (row[x] == was[x]) row[x] = is[x];
  }
}

}  // namespace

SheetCanvas::SheetCanvas(qreal screenPixelRatio)
    : image_(PrefaultedImage(SheetWidthPixels, SheetHeightPixels)),
      background_(QGuiApplication::palette().color(QPalette::Button)) {
  if (screenPixelRatio > 1) {
    sharpImage_ = PrefaultedImage(qRound(SheetWidthPixels * screenPixelRatio),
                                  qRound(SheetHeightPixels * screenPixelRatio));
    sharpImage_.setDevicePixelRatio(screenPixelRatio);
  }
  penWhenBlank_ = CurrentPen();
}

const QImage& SheetCanvas::Image() const {
  HandOut();
  return image_;
}

const QImage& SheetCanvas::SharpImage() const {
  HandOut();
  return sharpImage_;
}

void SheetCanvas::Clear() {
  if (blankness_ == Blankness::DrawnOn) BlankSheetDue();
  Changed();
}

// A pen that does not change is not kept, so that drawing the same curve again in the same pen
// continues its run of dots.
void SheetCanvas::SetPenWidth(int pixels) {
  const int width = std::clamp(pixels, 1, WidestPen);
  if (width == penWidth_) return;
  penWidth_ = width;
  Keep(sheet_op::PenWidth{width});
}

void SheetCanvas::SetLineStyle(LineStyle style) {
  if (style == lineStyle_) return;
  lineStyle_ = style;
  Keep(sheet_op::Style{style});
}

void SheetCanvas::SetPenColour(Rgb colour) {
  const QColor pen = entry::ui::ToQColor(colour);
  if (pen == penColour_) return;
  penColour_ = pen;
  penPixel_ = penColour_.rgb();
  Keep(sheet_op::PenColour{colour});
}

void SheetCanvas::Line(double sx1, double sy1, double sx2, double sy2) {
  Keep(sheet_op::Line{sx1, sy1, sx2, sy2, std::nullopt});
  DrawLine(ToPixels(sx1, sy1), ToPixels(sx2, sy2), penColour_);
}

void SheetCanvas::Line(double sx1, double sy1, double sx2, double sy2, Rgb colour) {
  Keep(sheet_op::Line{sx1, sy1, sx2, sy2, colour});
  DrawLine(ToPixels(sx1, sy1), ToPixels(sx2, sy2), entry::ui::ToQColor(colour));
}

void SheetCanvas::Point(double sheetX, double sheetY) {
  const QPointF at = ToPixels(sheetX, sheetY);
  if (!IsFinite(at)) return;
  if (penWidth_ > 1) {
    Keep(sheet_op::Point{sheetX, sheetY});
    return DrawDisc(at, penWidth_ / 2.0);
  }
  // A thin dot is one pixel, the one a painter's dot would colour: written directly, since
  // a curve is drawn as tens of thousands of dots.
  const double column = std::floor(at.x() + 0.5), row = std::floor(at.y() + 0.5);
  if (column < 0 || row < 0 || column >= SheetWidthPixels || row >= SheetHeightPixels) return;
  KeepThinDot(static_cast<int>(column), static_cast<int>(row));
  if (!pixels_.first) TakePixels();
  pixels_.Row(static_cast<int>(row))[static_cast<int>(column)] = penPixel_;
  if (sharpPixels_.first) PaintSharpPixel(static_cast<int>(column), static_cast<int>(row));
  Drawn();
}

void SheetCanvas::Circle(double sheetX, double sheetY, double radius) {
  Keep(sheet_op::Circle{sheetX, sheetY, radius});
  const QPointF centre = ToPixels(sheetX, sheetY);
  const double pixels = std::abs(radius) * PixelsPerCellAcross;
  if (!IsFinite(centre) || !std::isfinite(pixels)) return;
  // A circle no wider than the pen has no hole left: it is a dot.
  if (pixels <= penWidth_ / 2.0) return DrawDisc(centre, pixels + penWidth_ / 2.0);
  if (pixels > LargeRadius) return DrawLargeCircle(centre, pixels);
  if (!Reaches(centre, pixels + penWidth_)) return;
  ForEachImage([&](QImage& image) {
    QPainter painter;
    BeginPainting(painter, image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Pen(penColour_));
    painter.drawEllipse(Snapped(centre), pixels, pixels);
  });
  Drawn();
}

void SheetCanvas::SetBackground(Rgb colour) {
  const QColor background = entry::ui::ToQColor(colour);
  if (background != background_) BlankSheetDue();
  background_ = background;
  Clear();
}

void SheetCanvas::BlankSheetDue() {
  blankness_ = Blankness::PaintingDue;
  pixels_ = {};
  sharpPixels_ = {};
  ForgetDrawings();
  penWhenBlank_ = CurrentPen();
}

void SheetCanvas::PaintBlankSheetIfDue() const {
  if (blankness_ == Blankness::PaintingDue) PaintBlankSheet();
}

void SheetCanvas::PaintBlankSheet() const {
  blankness_ = Blankness::Blank;
  digitsShown_ = entry::ui::ShownDigits::Setting().Current();
  image_.fill(background_);
  PaintGridPicture(image_);
  if (sharpImage_.isNull()) return;
  sharpImage_.fill(background_);
  QPainter painter(&sharpImage_);
  painter.drawImage(0, 0, SharpGridPicture(sharpImage_.devicePixelRatio()));
}

// Whoever is handed a picture may keep a copy sharing its memory: the next dot takes the
// pixels afresh, and with them (QImage::bits) memory of the sheet's own.
void SheetCanvas::HandOut() const {
  PaintBlankSheetIfDue();
  pixels_ = {};
  sharpPixels_ = {};
}

void SheetCanvas::TakePixels() {
  PaintBlankSheetIfDue();
  const auto pixelsOf = [](QImage& image) {
    return Pixels{reinterpret_cast<QRgb*>(image.bits()),
                  image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))};
  };
  pixels_ = pixelsOf(image_);
  if (!sharpImage_.isNull()) sharpPixels_ = pixelsOf(sharpImage_);
}

// The device pixels that cover the sheet pixel at this column and row.
void SheetCanvas::PaintSharpPixel(int column, int row) {
  const qreal ratio = sharpImage_.devicePixelRatio();
  const int left = qRound(column * ratio), right = qRound((column + 1) * ratio);
  const int top = qRound(row * ratio), bottom = qRound((row + 1) * ratio);
  for (int y = top; y < bottom; ++y)
    std::fill(sharpPixels_.Row(y) + left, sharpPixels_.Row(y) + right, penPixel_);
}

template <typename Draw>
void SheetCanvas::ForEachImage(const Draw& draw) {
  PaintBlankSheetIfDue();
  draw(image_);
  if (!sharpImage_.isNull()) draw(sharpImage_);
}

// Dashes show only on thin lines; wide ones are solid.
QPen SheetCanvas::Pen(const QColor& colour) const {
  QPen pen(colour, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (penWidth_ == 1) {
    pen.setCapStyle(Qt::FlatCap);
    if (lineStyle_ != LineStyle::Solid) pen.setDashPattern(DashPattern(lineStyle_));
  }
  return pen;
}

// Thin lines are drawn crisp; wide ones smooth.
void SheetCanvas::BeginPainting(QPainter& painter, QImage& image) const {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, penWidth_ > 1);
}

// Smooth drawing is shifted so that an odd-width stroke or a dot centres on the pixel
// that a thin line through the same point colours.
QPointF SheetCanvas::Snapped(QPointF p) const {
  return penWidth_ % 2 == 1 ? p + QPointF(0.5, 0.5) : p;
}

void SheetCanvas::DrawLine(QPointF from, QPointF to, const QColor& colour) {
  bool drawn = false;
  ForEachImage([&](QImage& image) {
    QPainter painter;
    BeginPainting(painter, image);
    painter.setPen(Pen(colour));
    drawn = DrawChord(painter, from, to);
  });
  if (drawn) Drawn();
}

// Draws the part of the segment near the image, so that the painter never meets huge
// coordinates; a dashed line keeps the dash phase it has at its true start.
bool SheetCanvas::DrawChord(QPainter& painter, QPointF from, QPointF to) const {
  if (!IsFinite(from) || !IsFinite(to) || !IsFinite(to - from)) return false;
  const double margin = penWidth_ + 2;
  const QRectF box = QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin);
  const auto line = ClipToBox(from, to, box);
  if (!line) return false;
  if (painter.pen().style() == Qt::CustomDashLine) {
    QPen pen = painter.pen();
    double period = 0;
    for (qreal length : pen.dashPattern()) period += length;
    const QPointF skipped = line->p1() - from;
    pen.setDashOffset(std::fmod(std::hypot(skipped.x(), skipped.y()), period));
    painter.setPen(pen);
  }
  const QPointF shift = painter.testRenderHint(QPainter::Antialiasing) ? Snapped({}) : QPointF();
  painter.drawLine(line->translated(shift));
  return true;
}

void SheetCanvas::DrawDisc(QPointF centre, double radius) {
  if (!Reaches(centre, radius)) return;
  ForEachImage([&](QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(penColour_);
    painter.drawEllipse(Snapped(centre), radius, radius);
  });
  Drawn();
}

// Only the arc within reach of the sheet is drawn, as chords short enough to stay within a
// tenth of a pixel of it.
void SheetCanvas::DrawLargeCircle(QPointF centre, double radius) {
  const QPointF middle(image_.width() / 2.0, image_.height() / 2.0);
  const double reach = std::hypot(image_.width(), image_.height()) / 2 + penWidth_;
  const QPointF towards = middle - centre;
  const double distance = std::hypot(towards.x(), towards.y());
  if (distance > radius + reach || radius > distance + reach) return;
  // Law of cosines: the angle, seen from the centre, between the sheet's middle and the
  // farthest point of the circle within reach of it.
  const double gap = radius - distance;
  const double cosine = 1 - (reach * reach - gap * gap) / (2 * radius * distance);
  const double half = std::acos(std::clamp(cosine, -1.0, 1.0));
  const double toward = std::atan2(towards.y(), towards.x());
  const double step = std::sqrt(0.8 / radius);
  const int chords = static_cast<int>(std::min(std::ceil(2 * half / step), 10000.0)) + 1;
  const auto onCircle = [&](int i) {
    const double angle = toward - half + 2 * half * i / chords;
    return centre + radius * QPointF(std::cos(angle), std::sin(angle));
  };
  bool drawn = false;
  ForEachImage([&](QImage& image) {
    QPainter painter;
    BeginPainting(painter, image);
    painter.setPen(Pen(penColour_));
    for (int i = 0; i < chords; ++i)
      drawn = DrawChord(painter, onCircle(i), onCircle(i + 1)) || drawn;
  });
  if (drawn) Drawn();
}

// Whether a round shape of this radius around the centre touches the image.
bool SheetCanvas::Reaches(QPointF centre, double radius) const {
  const double dx = std::max({0.0, -centre.x(), centre.x() - image_.width()});
  const double dy = std::max({0.0, -centre.y(), centre.y() - image_.height()});
  return std::hypot(dx, dy) <= radius + 1;
}

void SheetCanvas::Drawn() {
  blankness_ = Blankness::DrawnOn;
  Changed();
}

void SheetCanvas::Changed() const {
  if (onChanged_) onChanged_();
}

SheetCanvas::PenState SheetCanvas::CurrentPen() const {
  return {penColour_, penWidth_, lineStyle_};
}

void SheetCanvas::UsePen(const PenState& pen) {
  penColour_ = pen.colour;
  penPixel_ = penColour_.rgb();
  penWidth_ = pen.width;
  lineStyle_ = pen.style;
}

void SheetCanvas::Keep(const SheetOp& op) {
  if (drawingAgain_ || drawingsLost_ || !RoomToKeep(1, 0)) return;
  drawings_.emplace_back(op);
}

// A dot on a pixel the run already holds changes nothing: the parabola's 22 001 dots keep some
// thousands, and the same curve drawn again keeps none.
void SheetCanvas::KeepThinDot(int column, int row) {
  if (drawingAgain_ || drawingsLost_) return;
  if (drawings_.empty() || !std::holds_alternative<ThinDots>(drawings_.back())) {
    for (std::size_t i = lastThinDotsFrom_; i < thinDotPixels_.size(); ++i)
      inLastThinDots_[static_cast<std::size_t>(thinDotPixels_[i])] = false;
    if (!RoomToKeep(1, 0)) return;
    lastThinDotsFrom_ = thinDotPixels_.size();
    drawings_.emplace_back(ThinDots{lastThinDotsFrom_, lastThinDotsFrom_});
    if (inLastThinDots_.empty())
      inLastThinDots_.resize(static_cast<std::size_t>(SheetWidthPixels) * SheetHeightPixels);
  }
  const std::int32_t pixel = row * SheetWidthPixels + column;
  if (inLastThinDots_[static_cast<std::size_t>(pixel)] || !RoomToKeep(0, 1)) return;
  inLastThinDots_[static_cast<std::size_t>(pixel)] = true;
  thinDotPixels_.push_back(pixel);
  std::get<ThinDots>(drawings_.back()).to = thinDotPixels_.size();
}

bool SheetCanvas::RoomToKeep(std::size_t drawings, std::size_t dots) {
  if (drawings_.size() + drawings <= MostKeptDrawings &&
      thinDotPixels_.size() + dots <= MostKeptThinDots)
    return true;
  ForgetDrawings();
  drawingsLost_ = true;
  return false;
}

void SheetCanvas::ForgetDrawings() {
  for (std::size_t i = lastThinDotsFrom_; i < thinDotPixels_.size(); ++i)
    inLastThinDots_[static_cast<std::size_t>(thinDotPixels_[i])] = false;
  lastThinDotsFrom_ = 0;
  drawingsLost_ = false;
  if (drawings_.size() + thinDotPixels_.size() > 4096) {
    drawings_ = {};
    thinDotPixels_ = {};
  } else {
    drawings_.clear();
    thinDotPixels_.clear();
  }
}

void SheetCanvas::DrawAgain(const Drawing& drawing) {
  if (const auto* op = std::get_if<SheetOp>(&drawing)) return Replay({op, 1}, *this);
  const auto [from, to] = std::get<ThinDots>(drawing);
  if (from == to) return;
  if (!pixels_.first) TakePixels();
  for (std::size_t i = from; i < to; ++i) {
    const int column = thinDotPixels_[i] % SheetWidthPixels;
    const int row = thinDotPixels_[i] / SheetWidthPixels;
    pixels_.Row(row)[column] = penPixel_;
    if (sharpPixels_.first) PaintSharpPixel(column, row);
  }
  Drawn();
}

void SheetCanvas::ShowChosenDigits() {
  const entry::Digits chosen = entry::ui::ShownDigits::Setting().Current();
  if (blankness_ == Blankness::PaintingDue || chosen == digitsShown_) return;
  pixels_ = {};
  sharpPixels_ = {};
  if (drawingsLost_) {
    ChangeGridPixelsOnly(digitsShown_, chosen);
  } else {
    const PenState pen = CurrentPen();
    UsePen(penWhenBlank_);
    PaintBlankSheet();
    drawingAgain_ = true;
    for (const Drawing& drawing : drawings_) DrawAgain(drawing);
    drawingAgain_ = false;
    UsePen(pen);
  }
  Changed();
}

void SheetCanvas::ChangeGridPixelsOnly(entry::Digits from, entry::Digits to) {
  digitsShown_ = to;
  ChangeUncoveredPixels(image_, GridPicture(from), GridPicture(to));
  if (sharpImage_.isNull()) return;
  const qreal ratio = sharpImage_.devicePixelRatio();
  ChangeUncoveredPixels(sharpImage_, DrawGridPicture(ratio, from), SharpGridPicture(ratio));
}

}  // namespace zanbar::graph::ui
