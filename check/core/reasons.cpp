// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/reasons.h"

namespace zanbar::check::reasons {

// Builds the Arabic sentences shown to the pupil from pieces that are mostly text already; no
// mathematics is done here, so callers work out and format the numbers first. The functions keep
// no state, and some build on others: lines are named through LineName, and a stray letter starts
// from the unreadable message.
std::string Unreadable(int position) {
  return std::string(kUnreadable) + " (عند الحرف " + std::to_string(position) + ")";
}

std::string StartFrom(const std::string& line) { return "ابدأ من " + line; }

std::string CoefficientIn(std::string_view unknown, const std::string& value,
                          const std::string& line) {
  return "معامل " + std::string(unknown) + " في " + line + " هو " + value;
}

std::string Coefficients(const std::string& a, const std::string& b, const std::string& c) {
  return "أ = " + a + "، ب = " + b + "، ج = " + c;
}

std::string DiscriminantIs(const std::string& value) { return "المميز = " + value; }

std::string ValueWhere(std::string_view unknown) {
  return "القيمة التي كتبتها لـ " + std::string(unknown) + ": عوض بها في المعادلة وقارن الطرفين";
}

// Arabic runs from right to left, so the left side in the code is the one the pupil sees on the
// right, "الطرف الأيمن".
std::string ArithmeticWhere(bool leftSide) {
  return std::string("الحساب في ") + (leftSide ? "الطرف الأيمن" : "الطرف الأيسر") + " من السطر";
}

std::string FixedValueWhere(bool fixed) {
  return fixed ? "قيمة س في مربع الفرض من التمرين" : "اختر أي قيمة لـ س";
}

std::string Multipliers(const std::string& first, const std::string& second) {
  return "اضرب المعادلة الأولى في " + first + " والثانية في " + second;
}

std::string StrayLetter(int position, const std::string& letter, std::string_view unknowns) {
  return Unreadable(position) + ": المجهول " + std::string(unknowns) + " وليس " + letter;
}

std::string LineName(int line) { return line == 0 ? "المعادلة" : "السطر " + std::to_string(line); }

std::string ArithmeticSlip(const std::string& written, const std::string& value,
                           const std::string& claimed) {
  return "ناتج " + written + " هو " + value + " وليس " + claimed;
}

std::string NotEqual(const std::string& left, const std::string& right) {
  return left + " لا يساوي " + right + "، فهذا السطر غير صحيح";
}

std::string WrongDiscriminant(const std::string& value) {
  return "مميز هذه المعادلة (ب2 - 4أج) لا يساوي " + value + ": راجع قيم أ و ب و ج";
}

std::string WrongDiscriminantRoot(const std::string& value) {
  return "مربع " + value + " لا يساوي مميز هذه المعادلة (ب2 - 4أج): احسب المميز أولا";
}

std::string WrongCoefficient(std::string_view name, const std::string& value) {
  // Any name other than "أ" and "ب" is described as the constant term.
  const std::string what = name == "أ" ? "معامل س2" : name == "ب" ? "معامل س" : "الحد المطلق";
  return std::string(name) + " هو " + what + " في المعادلة، ولا يساوي " + value;
}

// The prefix "ب" joins the next word without a space, giving "بالسطر 3" or "بالمعادلة", so
// LineName must begin with a word.
std::string CompareWith(int line) { return "قارن هذا السطر ب" + LineName(line); }

std::string CorrectedLine(const std::string& line) { return std::string(kCorrectedLine) + line; }

std::string NextLine(const std::string& line) {
  // Empty text stays empty, so the label never stands without a line after it.
  return line.empty() ? line : "السطر التالي: " + line;
}

std::string ValueSlip(std::string_view unknown, int reference, const std::string& now) {
  const std::string from = "هذا السطر لا ينتج من " + LineName(reference);
  // Without a value to quote, as when RootsText finds no real root, the message only asks for the
  // calculation to be checked.
  if (now.empty()) return from + ": راجع الحساب";
  // This separator must match the one RootsText writes between roots: "2 أو 3" takes the dual
  // wording, "2" the singular. If one changes, so must the other.
  const bool two = now.find(" أو ") != std::string::npos;
  return from + ": " + (two ? "حلاه " : "حله ") + std::string(unknown) + "=" + now +
         (two ? "، وهاتان القيمتان لا تحققان " : "، وهذه القيمة لا تحقق ") + LineName(reference);
}

// The wording is singular throughout, so the text passed should hold one value.
std::string SystemValueSlip(std::string_view unknown, const std::string& now) {
  return "هذا السطر يعطي " + std::string(unknown) + "=" + now +
         "، وهذه القيمة لا تحقق المعادلتين: راجع الحساب";
}

// The code's left value goes with "الطرف الأيمن", as in ArithmeticWhere. For س=4 in س2-5س+6=0 the
// sides passed are 2 and 0.
std::string AnswerFails(std::string_view unknown, const std::string& value, const std::string& left,
                        const std::string& right) {
  return "بالتعويض عن " + std::string(unknown) + "=" + value + " في المعادلة يكون الطرف الأيمن " +
         left + " والطرف الأيسر " + right + "، وهما غير متساويين";
}

// The text in `which` follows "المعادلة" directly, so it must bring its own leading space or be
// empty.
std::string PairFails(const std::string& pair, std::string_view which, const std::string& left,
                      const std::string& right) {
  return "بالتعويض بالزوج " + pair + " في المعادلة" + std::string(which) + " يكون الطرف الأيمن " +
         left + " والطرف الأيسر " + right + "، وهما غير متساويين";
}

// The "=0" is added here, so the caller passes the difference of the two sides: (س-2)(س-4)=0 comes
// in as "س2-6س+8".
std::string WrongFactors(const std::string& expanded) {
  return "بفك الأقواس نحصل على " + expanded +
         "=0، وهي ليست المعادلة نفسها: راجع العددين في القوسين";
}

// For a line whose sides cancel completely, such as 2س=2س, which is true but settles nothing.
std::string AnyValue(std::string_view unknown) {
  return "هذا السطر صحيح لأي قيمة لـ " + std::string(unknown) + " فلا يحدد الحل";
}

// The equation's own unknown comes first and the one found in the line second; swapped, the
// sentence would say the opposite.
std::string OtherUnknown(std::string_view unknown, std::string_view other) {
  return "في هذه المعادلة مجهول واحد هو " + std::string(unknown) + "، وفي هذا السطر " +
         std::string(other);
}

std::string NoPointThere(std::string_view unknown, const std::string& value) {
  return "لا توجد نقطة على المستقيم عندها " + std::string(unknown) + "=" + value;
}

}  // namespace zanbar::check::reasons
