// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_solution.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "entry/core/messages.h"
#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/linear2/core/linear2_design.h"

namespace zanbar::sections::linear2 {
namespace {

using entry::NumberText;
using entry::RoundTo;
using entry::StoreSingle;
using Lines = std::vector<std::string>;

constexpr std::string_view kAssumeX = " يجب فرض قيمة للمتغير س";
constexpr std::string_view kHeading = "   حل المعادلة";
constexpr std::string_view kStars = "********************";
constexpr std::string_view kDividingBy = "بالقسمة على";
constexpr std::string_view kOneSolutionIs = "  اذا احد حلول المعادلة هو : ";

std::string Spaces(size_t count) { return std::string(count, ' '); }

// b = 0: x is fixed, so the solution takes y = 0. The assumed-x box takes that x.
void AddXConstantLines(entry::FormPort& form, double a, double c, Lines& lines) {
  const std::string aText = NumberText(a), cText = NumberText(c);
  const std::string xText = NumberText(RoundTo(StoreSingle(c / a), 1));
  form.SetText(kAssumedXBox, xText);
  lines.push_back(a == 1 ? "س=" + cText : aText + "س=" + cText);
  lines.push_back("هذه المعادلة حالة خاصة فقيمة س دائما قيمة ثابتة تساوى " + xText +
                  "و قيمة ص أي عدد حقيقي و هى معادلة لها عدد لا نهائى من الحلول و لايجاد احد "
                  "هذه الحلول:");
  if (a != 1)
    lines.push_back("  " + aText + "س=" + cText + "     " + std::string(kDividingBy) + aText);
  lines.push_back("اذا   س= " + xText);
  lines.push_back("بفرض أن ص= 0");
  lines.emplace_back(kOneSolutionIs);
  lines.push_back(Spaces(26) + "(" + xText + "،  0)");
}

// a = 0: y is fixed, and any x will do; the text takes the assumed one.
void AddYConstantLines(double b, double c, float x, Lines& lines) {
  const std::string bText = NumberText(b), cText = NumberText(c), xText = NumberText(x);
  const std::string yText = NumberText(RoundTo(StoreSingle(c / b), 1));
  lines.push_back(b == 1 ? "  ص=" + cText : "  " + bText + "ص=" + cText);
  lines.push_back("هذه المعادلة تعتبر حالة خاصة فعند التعويض عن س بأي عدد حقيقى فأن ص=" + yText +
                  "و هذه المعادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول :");
  lines.push_back("نفرض أن س=" + xText);
  if (b != 1)
    lines.push_back("اذا " + bText + "ص=" + cText + "     " + std::string(kDividingBy) + bText);
  lines.push_back("اذا   ص=" + yText);
  lines.emplace_back(kOneSolutionIs);
  lines.push_back(Spaces(16) + "(" + xText + "،  " + yText + ")");
}

// a ≠ 0 and b ≠ 0: substitutes the assumed x and solves for y. The x is written as read,
// the same text the assumed-x box shows, so the pair the text ends with satisfies the
// equation. A coefficient 1 is not written before its letter.
void AddAssumedXLines(entry::FormPort& form, double a, double b, double c, float x, Lines& lines) {
  const std::string aText = NumberText(a), bText = NumberText(b), cText = NumberText(c),
                    xText = NumberText(x);
  form.SetText(kAssumedXBox, xText);
  const double exactProduct = a * x;
  const float product = StoreSingle(exactProduct);
  // Below single precision's normal range the product keeps few of its digits or none (written
  // 0 all the same): c − P takes its double value there.
  const double heldProduct =
      std::abs(exactProduct) < std::numeric_limits<float>::min() ? exactProduct : product;
  // c − P is written and divided by b: below single precision's normal range it would be
  // written 0 and give y = 0, so it is out of range as surely as above it.
  const float remainder = entry::StoreSingleNormal(c - heldProduct);
  const std::string yText = NumberText(RoundTo(StoreSingle(remainder / b), 1));
  const std::string yTerm = b == 1 ? "+ص=" : "+(" + bText + ")ص=";
  const std::string yCoefficient = b == 1 ? "" : bText;
  lines.push_back((a == 1 ? "" : aText) + "س" + yTerm + cText);
  lines.push_back("و هذه معادلة لها عدد لا نهائى من الحلول و لايجاد احد هذه الحلول:");
  lines.push_back("بفرض أن س =" + xText);
  lines.push_back("اذا   " + (a == 1 ? xText : aText + "×" + xText) + yTerm + cText);
  if (a != 1) lines.push_back("اذا   " + NumberText(product) + yTerm + cText);
  lines.push_back(" اذا    " + yCoefficient + "ص=" + cText + "+(" +
                  NumberText(StoreSingle(-product)) + ")");
  lines.push_back(" اذا    " + yCoefficient + "ص=" + NumberText(remainder));
  if (b != 1) lines.push_back("  " + std::string(kDividingBy) + bText + "       اذا  ص=" + yText);
  lines.push_back("  اذا احد حلول المعادلة هو: ");
  lines.push_back(Spaces(21) + "(" + xText + "،   " + yText + ")");
}

}  // namespace

bool Solve(entry::FormPort& form, Ports& ports) {
  try {
    const double a = entry::ParseNumber(form.Text(kCoefficientA));
    const double b = entry::ParseNumber(form.Text(kCoefficientB));
    if (a == 0 && b == 0) {
      ports.messages.ShowMessage(entry::kNoEquation);
      form.SetVisible(kPreviewBox, false);
      return false;
    }
    // Asked in every case, also where the text does not use the assumed x.
    if (form.Text(kAssumedXBox) == entry::BlankMark) {
      ports.messages.ShowMessage(kAssumeX);
      return false;
    }
    // Shown before the last two boxes are read: a bad one leaves the old text in view.
    ports.solution.Show();
    const double c = entry::ParseNumber(form.Text(kCoefficientC));
    const float x = StoreSingle(entry::ParseNumber(form.Text(kAssumedXBox)));
    Lines lines = {std::string(kHeading), std::string(kStars)};
    if (b == 0) {
      AddXConstantLines(form, a, c, lines);
    } else if (a == 0) {
      AddYConstantLines(b, c, x, lines);
    } else {
      AddAssumedXLines(form, a, b, c, x, lines);
    }
    ports.solution.SetText(output::JoinLines(lines));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(entry::kCheckTheData);
    return false;
  }
}

}  // namespace zanbar::sections::linear2
