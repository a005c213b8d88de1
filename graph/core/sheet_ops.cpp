// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/core/sheet_ops.h"

#include "entry/core/number_text.h"

namespace zanbar::graph {
namespace sheet_op {
namespace {

// Turns calls on a sheet into plain values and back. SheetRecorder appends one operation per call,
// and Replay hands each stored operation to Performer, which makes the matching call on another
// sheet. The stream operators print the same values as text; this one for Rgb stays local to the
// file, and its int conversions make the channels print as numbers.
std::ostream& operator<<(std::ostream& out, Rgb colour) {
  return out << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue}
             << ")";
}

// Sheet coordinates are written as the program writes numbers, without trailing zeros.
std::string Number(double value) { return entry::NumberText(value); }

}  // namespace

std::ostream& operator<<(std::ostream& out, const Clear&) { return out << "Clear()"; }

std::ostream& operator<<(std::ostream& out, const PenWidth& op) {
  return out << "PenWidth(" << op.pixels << ")";
}

// An enum class has no stream output of its own, so the style goes out as its number: Dash gives
// "Style(1)".
std::ostream& operator<<(std::ostream& out, const Style& op) {
  return out << "Style(" << static_cast<int>(op.style) << ")";
}

std::ostream& operator<<(std::ostream& out, const PenColour& op) {
  return out << "PenColour(" << op.colour << ")";
}

std::ostream& operator<<(std::ostream& out, const Line& op) {
  out << "Line(" << Number(op.sx1) << ", " << Number(op.sy1) << ", " << Number(op.sx2) << ", "
      << Number(op.sy2);
  // The colour appears only when the line carries one, so a line in the pen colour prints just its
  // four coordinates.
  if (op.colour) out << ", " << *op.colour;
  return out << ")";
}

std::ostream& operator<<(std::ostream& out, const Point& op) {
  return out << "Point(" << Number(op.sx) << ", " << Number(op.sy) << ")";
}

std::ostream& operator<<(std::ostream& out, const Circle& op) {
  return out << "Circle(" << Number(op.sx) << ", " << Number(op.sy) << ", " << Number(op.radius)
             << ")";
}

std::ostream& operator<<(std::ostream& out, const Background& op) {
  return out << "Background(" << op.colour << ")";
}

}  // namespace sheet_op

// Appends a Clear and leaves the earlier operations in the list; ops is not emptied.
void SheetRecorder::Clear() { ops.emplace_back(sheet_op::Clear{}); }

void SheetRecorder::SetPenWidth(int pixels) { ops.emplace_back(sheet_op::PenWidth{pixels}); }

void SheetRecorder::SetLineStyle(LineStyle style) { ops.emplace_back(sheet_op::Style{style}); }

void SheetRecorder::SetPenColour(Rgb colour) { ops.emplace_back(sheet_op::PenColour{colour}); }

void SheetRecorder::Line(double sx1, double sy1, double sx2, double sy2) {
  // No colour is stored, so on replay the line takes whatever pen colour the target sheet has at
  // that moment.
  ops.emplace_back(sheet_op::Line{sx1, sy1, sx2, sy2, std::nullopt});
}

void SheetRecorder::Line(double sx1, double sy1, double sx2, double sy2, Rgb colour) {
  ops.emplace_back(sheet_op::Line{sx1, sy1, sx2, sy2, colour});
}

void SheetRecorder::Point(double sx, double sy) { ops.emplace_back(sheet_op::Point{sx, sy}); }

void SheetRecorder::Circle(double sx, double sy, double radius) {
  ops.emplace_back(sheet_op::Circle{sx, sy, radius});
}

void SheetRecorder::SetBackground(Rgb colour) { ops.emplace_back(sheet_op::Background{colour}); }

namespace {

// Sends one operation to the sheet method of the same meaning.
struct Performer {
  SheetPort& sheet;
  void operator()(const sheet_op::Clear&) const { sheet.Clear(); }
  void operator()(const sheet_op::PenWidth& op) const { sheet.SetPenWidth(op.pixels); }
  void operator()(const sheet_op::Style& op) const { sheet.SetLineStyle(op.style); }
  void operator()(const sheet_op::PenColour& op) const { sheet.SetPenColour(op.colour); }
  // The optional decides which overload is called, so a line recorded without a colour still
  // follows the target's pen.
  void operator()(const sheet_op::Line& op) const {
    if (op.colour) {
      sheet.Line(op.sx1, op.sy1, op.sx2, op.sy2, *op.colour);
    } else {
      sheet.Line(op.sx1, op.sy1, op.sx2, op.sy2);
    }
  }
  void operator()(const sheet_op::Point& op) const { sheet.Point(op.sx, op.sy); }
  void operator()(const sheet_op::Circle& op) const { sheet.Circle(op.sx, op.sy, op.radius); }
  void operator()(const sheet_op::Background& op) const { sheet.SetBackground(op.colour); }
};

}  // namespace

// The span only views the operations, so sheet must not be the recorder that owns them: appending
// could reallocate the vector while it is being read.
void Replay(std::span<const SheetOp> ops, SheetPort& sheet) {
  for (const auto& op : ops) std::visit(Performer{sheet}, op);
}

}  // namespace zanbar::graph
