#include "sections/linear/core/linear_solution.h"

#include "entry/core/number_text.h"
#include "output/core/solution_lines.h"
#include "sections/linear/core/linear_design.h"

namespace zanbar::sections::linear {
namespace {

using entry::NumberText;

constexpr std::string_view kStars = "**************************";
constexpr std::string_view kMissing = "عفوا ..يجب ادخال جميع الثوابت";
constexpr std::string_view kZeroCoefficient = "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر";
constexpr std::string_view kBadNumbers = "عفوا ...يجب ادخال الاعداد بطريقة سليمة ";

}  // namespace

std::string SolutionText(const OneUnknownValues& v) {
  const std::string A = NumberText(v.a), B = NumberText(v.b), C = NumberText(v.c);
  const std::string D = NumberText(v.d), NB = NumberText(v.nb), R = NumberText(v.r);
  const std::string stars(kStars);
  const std::string solutionSet = "مجموعة الحل =  {" + R + "}";
  if (v.a != 1 && v.b == 0) {
    return output::JoinLines({"حل المعادلة " + A + "س=" + C, stars, "بما ان  " + A + "س=" + C,
                              "بالقسمة على" + A, "اذا  س=" + R + "  ", solutionSet});
  }
  if (v.a == 1 && v.b != 0) {
    return output::JoinLines({"حل المعادلة س+(" + B + ")=" + C, stars, "بما ان  س+(" + B + ")=" + C,
                              "باضافة المعكوس الجمعى للعدد" + B, "اذا  س=" + C + "+(" + NB + ")",
                              "اذا  س=" + D + "  ", solutionSet});
  }
  if (v.a == 1) return output::JoinLines({"حل المعادلة س=" + C, stars, solutionSet});
  return output::JoinLines(
      {"حل المعادلة " + A + "س+(" + B + ")=" + C, stars, "بما ان  " + A + "س+(" + B + ")=" + C,
       "باضافة المعكوس الجمعى للعدد" + B, "اذا  " + A + "س=" + C + "+(" + NB + ")",
       "اذا  " + A + "س=" + D + "  ", "بالقسمة على" + A, "اذا  س=" + R, solutionSet});
}

bool Command1_Click(entry::FormPort& form, Ports& ports) {
  const std::string texts[] = {form.Text(kCoefficientA), form.Text(kCoefficientB),
                               form.Text(kCoefficientC)};
  for (const auto& text : texts) {
    if (text == entry::BlankMark) {
      ports.messages.ShowMessage(kMissing);
      return false;
    }
  }
  try {
    const double a = entry::ParseNumber(texts[0]);
    if (a == 0) {
      ports.messages.ShowMessage(kZeroCoefficient);
      return false;
    }
    const double b = entry::ParseNumber(texts[1]);
    const double c = entry::ParseNumber(texts[2]);
    // d is written in the text and divided by a: below single precision's normal range it
    // would be written 0 and divide to 0, so it is out of range as surely as above it.
    const float d = entry::StoreSingleNormal(c - b);
    ports.solution.Show();
    const float q = entry::StoreSingle(static_cast<double>(d) / a);
    const float r = entry::RoundTo(q, 2);
    const float nb = entry::StoreSingle(-b);
    ports.solution.SetText(SolutionText({a, b, c, d, nb, r}));
    return true;
  } catch (const entry::NumberError&) {
    ports.messages.ShowMessage(kBadNumbers);
    return false;
  }
}

}  // namespace zanbar::sections::linear
