// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "entry/core/reading_order.h"
#include "graph/core/sheet_ops.h"
#include "graph/core/sheet_port.h"

class QPainter;

namespace zanbar::graph::ui {

// The drawing area of the sheet: an image of 465 x 457 pixels holding the grid picture and
// everything drawn on it, from which the screen is repainted and the exports are taken.
// Coordinates are sheet units, 8 pixels across and 16 pixels down; whatever falls outside
// the image is cut off, and coordinates that are not numbers draw nothing.
// For a screen of more device pixels than pixels every drawing is done a second time at that
// ratio, so that the screen shows the sheet sharp; the image and the exports stay as they are.
// The blank sheet is painted only when the sheet is next drawn on or looked at, so that a sheet
// cleared, or given its background, before anything is drawn is painted once.
// What is drawn after the sheet was last blank is kept, so that when the pupil chooses other
// digits the sheet is drawn again on the grid in those digits, as it would have been drawn there.
class SheetCanvas : public SheetPort {
 public:
  explicit SheetCanvas(qreal screenPixelRatio = 1);

  void Clear() override;
  // Widths below 1 draw as 1, widths beyond 2000 (more than covers the sheet) as 2000.
  void SetPenWidth(int pixels) override;
  void SetLineStyle(LineStyle style) override;
  void SetPenColour(Rgb colour) override;
  void Line(double sx1, double sy1, double sx2, double sy2) override;
  void Line(double sx1, double sy1, double sx2, double sy2, Rgb colour) override;
  void Point(double sheetX, double sheetY) override;
  // A negative radius draws as its size.
  void Circle(double sheetX, double sheetY, double radius) override;
  void SetBackground(Rgb colour) override;

  // A copy made of what this returns keeps the picture as it was then, whatever is drawn after;
  // a copy made later from a reference kept across drawing may not (dots are written directly).
  const QImage& Image() const;
  // The sheet at the screen's pixel ratio; a null image when that ratio is 1.
  const QImage& SharpImage() const;
  // The grid's numbers in the digits the pupil now chooses, with everything drawn on the sheet
  // kept: the same pixels as the same drawing on a sheet started in those digits. A sheet that
  // was drawn on beyond what is kept (far more than any lesson draws) changes only the grid's
  // own pixels that nothing covers.
  void ShowChosenDigits();
  // Called after every change of the image, so that a widget showing it can repaint.
  void SetOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

 private:
  // The pixels of a picture, for dots written directly.
  struct Pixels {
    QRgb* first = nullptr;
    qsizetype perRow = 0;
    QRgb* Row(int row) const { return first + row * perRow; }
  };
  enum class Blankness { PaintingDue, Blank, DrawnOn };
  struct PenState {
    QColor colour;
    int width = 1;
    LineStyle style = LineStyle::Solid;
  };
  // A run of thin dots in one colour, kept as their pixels (row · width + column), each once.
  struct ThinDots {
    std::size_t from = 0, to = 0;
  };
  using Drawing = std::variant<SheetOp, ThinDots>;

  void BlankSheetDue();
  void PaintBlankSheetIfDue() const;
  void PaintBlankSheet() const;
  void HandOut() const;
  void TakePixels();
  void PaintSharpPixel(int column, int row);
  template <typename Draw>
  void ForEachImage(const Draw& draw);
  QPen Pen(const QColor& colour) const;
  void BeginPainting(QPainter& painter, QImage& image) const;
  QPointF Snapped(QPointF p) const;
  void DrawLine(QPointF from, QPointF to, const QColor& colour);
  bool DrawChord(QPainter& painter, QPointF from, QPointF to) const;
  void DrawDisc(QPointF centre, double radius);
  void DrawLargeCircle(QPointF centre, double radius);
  bool Reaches(QPointF centre, double radius) const;
  void Drawn();
  void Changed() const;
  PenState CurrentPen() const;
  void UsePen(const PenState& pen);
  void Keep(const SheetOp& op);
  void KeepThinDot(int column, int row);
  bool RoomToKeep(std::size_t drawings, std::size_t dots);
  void ForgetDrawings();
  void DrawAgain(const Drawing& drawing);
  void ChangeGridPixelsOnly(entry::Digits from, entry::Digits to);

  mutable QImage image_;
  mutable QImage sharpImage_;
  mutable Blankness blankness_ = Blankness::PaintingDue;
  // Taken once the blank sheet is painted, and given up whenever a picture is handed out, since
  // a copy of it may then share its memory: so a dot needs no check of the picture's own.
  mutable Pixels pixels_;
  mutable Pixels sharpPixels_;
  QColor background_;
  QColor penColour_{0, 0, 0};
  QRgb penPixel_ = penColour_.rgb();
  int penWidth_ = 1;
  LineStyle lineStyle_ = LineStyle::Solid;
  std::function<void()> onChanged_;

  // The digits of the grid now painted.
  mutable entry::Digits digitsShown_ = entry::Digits::Western;
  // Since the sheet was last blank: the pen then, and what was drawn, in order.
  PenState penWhenBlank_;
  std::vector<Drawing> drawings_;
  std::vector<std::int32_t> thinDotPixels_;
  // Which pixels the last run of thin dots holds.
  std::vector<bool> inLastThinDots_;
  std::size_t lastThinDotsFrom_ = 0;
  bool drawingsLost_ = false;
  bool drawingAgain_ = false;
};

}  // namespace zanbar::graph::ui
