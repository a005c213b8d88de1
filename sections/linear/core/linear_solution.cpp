// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear/core/linear_solution.h"

#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/linear/core/linear_design.h"

namespace zanbar::sections::linear {
namespace {

using entry::NumberText;

// Solves a·x + b = c from the texts of the three boxes and writes the worked steps in Arabic.
// Solve checks and parses the input, computes the values in single precision and hands them to
// SolutionText, which only chooses the wording and does no arithmetic. Input that is refused gives
// one message and false.
constexpr std::string_view kStars = "**************************";
constexpr std::string_view kMissing = "عفوا ..يجب ادخال جميع الثوابت";
constexpr std::string_view kZeroCoefficient = "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر";
constexpr std::string_view kBadNumbers = "عفوا ...يجب ادخال الاعداد بطريقة سليمة ";

}  // namespace

// Four wordings, chosen by whether a is 1 and whether b is 0, so that a step with nothing to do is
// left out: 2, 3, 8 takes the last and longest form, moving 3 to reach 5 and then dividing by 2 to
// reach 2.5.
std::string SolutionText(const OneUnknownValues& values) {
  const std::string aText = NumberText(values.a), bText = NumberText(values.b),
                    cText = NumberText(values.c);
  const std::string cMinusBText = NumberText(values.cMinusB),
                    minusBText = NumberText(values.minusB), rootText = NumberText(values.root);
  const std::string stars(kStars);
  const std::string solutionSet = "مجموعة الحل =  {" + rootText + "}";
  if (values.a != 1 && values.b == 0) {
    return output::JoinLines({"حل المعادلة " + aText + "س=" + cText, stars,
                              "بما ان  " + aText + "س=" + cText, "بالقسمة على" + aText,
                              "اذا  س=" + rootText + "  ", solutionSet});
  }
  if (values.a == 1 && values.b != 0) {
    return output::JoinLines(
        {"حل المعادلة س+(" + bText + ")=" + cText, stars, "بما ان  س+(" + bText + ")=" + cText,
         "باضافة المعكوس الجمعى للعدد" + bText, "اذا  س=" + cText + "+(" + minusBText + ")",
         "اذا  س=" + cMinusBText + "  ", solutionSet});
  }
  // Here b is 0 as well, since the case above took every other b, so the equation already states
  // its root.
  if (values.a == 1) return output::JoinLines({"حل المعادلة س=" + cText, stars, solutionSet});
  return output::JoinLines({"حل المعادلة " + aText + "س+(" + bText + ")=" + cText, stars,
                            "بما ان  " + aText + "س+(" + bText + ")=" + cText,
                            "باضافة المعكوس الجمعى للعدد" + bText,
                            "اذا  " + aText + "س=" + cText + "+(" + minusBText + ")",
                            "اذا  " + aText + "س=" + cMinusBText + "  ", "بالقسمة على" + aText,
                            "اذا  س=" + rootText, solutionSet});
}

bool Solve(entry::FormPort& form, Ports& ports) {
  const std::string texts[] = {form.Text(kCoefficientA), form.Text(kCoefficientB),
                               form.Text(kCoefficientC)};
  // All three boxes are tested for the blank mark before any is parsed, so a missing constant is
  // reported ahead of a zero or badly written one.
  for (const auto& text : texts) {
    if (text == entry::BlankMark) {
      ports.messages.ShowMessage(kMissing);
      return false;
    }
  }
  try {
    const double a = entry::ParseNumber(texts[0]);
    // Tested before b and c are parsed: with a zero a, this message wins even if b is unreadable.
    if (a == 0) {
      ports.messages.ShowMessage(kZeroCoefficient);
      return false;
    }
    const double b = entry::ParseNumber(texts[1]);
    const double c = entry::ParseNumber(texts[2]);
    // c − b is written in the text and divided by a: below single precision's normal range it
    // would be written 0 and divide to 0, so it is out of range as surely as above it.
    const float cMinusB = entry::StoreSingleNormal(c - b);
    // Shown only once all three numbers are parsed and c − b is in range, so a NumberError from
    // those steps leaves the solution window as it was.
    ports.solution.Show();
    const float quotient = entry::StoreSingle(static_cast<double>(cMinusB) / a);
    // The root is rounded after the division, not before: 3, 1, 2 gives 1/3, written as 0.33.
    const float root = entry::RoundTo(quotient, 2);
    const float minusB = entry::StoreSingle(-b);
    ports.solution.SetText(SolutionText({a, b, c, cMinusB, minusB, root}));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(kBadNumbers);
    return false;
  }
}

}  // namespace zanbar::sections::linear
