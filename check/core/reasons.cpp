// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/reasons.h"

namespace zanbar::check::reasons {

std::string Unreadable(int position) {
  return std::string(kUnreadable) + " (عند الحرف " + std::to_string(position) + ")";
}

std::string SignSlip(const std::string& term, const std::string& negated) {
  return "عند نقل " + term + " إلى الطرف الآخر من = تتغير إشارته فيصبح " + negated;
}

std::string OneSide(bool leftSide, bool divided, const std::string& factor) {
  const std::string side = leftSide ? "الطرف الأيمن" : "الطرف الأيسر";
  if (divided) return "قسمت " + side + " فقط على " + factor + ": يجب قسمة الطرفين على العدد نفسه";
  return "ضربت " + side + " فقط في " + factor + ": يجب ضرب الطرفين في العدد نفسه";
}

std::string ValueSlip(std::string_view unknown, const std::string& before, const std::string& now) {
  const std::string letter(unknown);
  return "السطر السابق يتحقق عند " + letter + "=" + before + "، أما هذا السطر فعند " + letter +
         "=" + now + ": راجع الحساب";
}

std::string SystemValueSlip(std::string_view unknown, const std::string& solution,
                            const std::string& now) {
  const std::string letter(unknown);
  return "المعادلتان تعطيان " + letter + "=" + solution + "، أما هذا السطر فيعطي " + letter + "=" +
         now + ": راجع الحساب";
}

std::string LostRootByDividing(std::string_view unknown) {
  const std::string letter(unknown);
  return "لا يجوز القسمة على " + letter + " لأنها قد تساوي صفرا: ضاع الحل " + letter + "=0";
}

std::string LostRoot(std::string_view unknown, const std::string& root) {
  return "ضاع الحل " + std::string(unknown) + "=" + root + "، فهو يحقق المعادلة أيضا";
}

std::string LostNegativeRoot(std::string_view unknown, const std::string& root) {
  return "للجذر التربيعي إشارتان: " + std::string(unknown) + "=" + root + " حل أيضا";
}

std::string AnswerFails(std::string_view unknown, const std::string& value, const std::string& left,
                        const std::string& right) {
  return "بالتعويض عن " + std::string(unknown) + "=" + value + " في المعادلة يكون الطرف الأيمن " +
         left + " والطرف الأيسر " + right + "، وهما غير متساويين";
}

std::string PairFails(const std::string& pair, std::string_view which, const std::string& left,
                      const std::string& right) {
  return "بالتعويض بالزوج " + pair + " في المعادلة" + std::string(which) + " يكون الطرف الأيمن " +
         left + " والطرف الأيسر " + right + "، وهما غير متساويين";
}

std::string WrongFactors(const std::string& expanded) {
  return "بفك الأقواس نحصل على " + expanded +
         "=0، وهي ليست المعادلة نفسها: راجع العددين في القوسين";
}

std::string AnyValue(std::string_view unknown) {
  return "هذا السطر صحيح لأي قيمة لـ " + std::string(unknown) + " فلا يحدد الحل";
}

std::string OtherUnknown(std::string_view unknown, std::string_view other) {
  return "في هذه المعادلة مجهول واحد هو " + std::string(unknown) + "، وفي هذا السطر " +
         std::string(other);
}

std::string NoPointThere(std::string_view unknown, const std::string& value) {
  return "لا توجد نقطة على المستقيم عندها " + std::string(unknown) + "=" + value;
}

std::string PointOffLine(const std::string& pair) {
  return "النقطة " + pair + " تحقق المعادلة ولا تحقق هذا السطر";
}

std::string AtSolution(const std::string& pair, const std::string& left, const std::string& right) {
  return "عند الحل " + pair + " يكون الطرف الأيمن " + left + " والطرف الأيسر " + right +
         "، فهذا السطر لا ينتج من المعادلتين";
}

}  // namespace zanbar::check::reasons
