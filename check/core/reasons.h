// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the tutor says about a line, in one short sentence a pupil understands.
namespace zanbar::check::reasons {

inline constexpr std::string_view kUnreadable = "لا يمكن قراءة هذا السطر";
inline constexpr std::string_view kLineTooLong = "هذا السطر أطول مما يمكن قراءته";
inline constexpr std::string_view kNestedTooDeep =
    "الأقواس في هذا السطر متداخلة أكثر مما يمكن قراءته";
inline constexpr std::string_view kWorkingTooLong = "الحل أطول مما يمكن فحصه";
inline constexpr std::string_view kRounded = "صحيح بعد التقريب";
inline constexpr std::string_view kDivideByZero = "لا يجوز القسمة على صفر";
inline constexpr std::string_view kDivideByUnknown =
    "لا يجوز القسمة على مقدار فيه مجهول لأنه قد يساوي صفرا";
inline constexpr std::string_view kTooHigh = "درجة هذا السطر أعلى من درجة المعادلة";
inline constexpr std::string_view kValuesNotPairs = "الحل هنا قيم لـ س وليس أزواجا مرتبة";
inline constexpr std::string_view kPairsNeeded = "حل معادلة في مجهولين زوج مرتب (س، ص)";
inline constexpr std::string_view kNotEmpty = "للمعادلة حل، فمجموعة الحل ليست خالية";
inline constexpr std::string_view kNotEndless = "ليس للمعادلة عدد غير منته من الحلول";
inline constexpr std::string_view kSystemHasOne = "للمعادلتين حل واحد فقط، فالمستقيمان متقاطعان";
inline constexpr std::string_view kSystemHasNone = "المستقيمان متوازيان فلا يوجد حل";
inline constexpr std::string_view kSystemHasMany =
    "المستقيمان منطبقان فللمعادلتين عدد غير منته من الحلول";
inline constexpr std::string_view kOnePairOnly = "للمعادلتين حل واحد فقط: زوج مرتب واحد";
inline constexpr std::string_view kAssumptionForm =
    "اكتب الفرض قيمة لأحد المجهولين، مثل: بفرض أن س=3";
inline constexpr std::string_view kNoSolution = "هذا السطر ليس له حل، أما المعادلة فلها حل";
inline constexpr std::string_view kNotFollowing = "هذا السطر لا ينتج من المعادلة";
inline constexpr std::string_view kNotFollowingSystem = "هذا السطر لا ينتج من المعادلتين";
inline constexpr std::string_view kFinished = "أحسنت! وصلت إلى الحل الصحيح";

std::string Unreadable(int position);
std::string SignSlip(const std::string& term, const std::string& negated);
std::string OneSide(bool leftSide, bool divided, const std::string& factor);
std::string ValueSlip(std::string_view unknown, const std::string& before, const std::string& now);
std::string SystemValueSlip(std::string_view unknown, const std::string& solution,
                            const std::string& now);
std::string LostRootByDividing(std::string_view unknown);
std::string LostRoot(std::string_view unknown, const std::string& root);
std::string LostNegativeRoot(std::string_view unknown, const std::string& root);
std::string AnswerFails(std::string_view unknown, const std::string& value, const std::string& left,
                        const std::string& right);
std::string PairFails(const std::string& pair, std::string_view which, const std::string& left,
                      const std::string& right);
std::string WrongFactors(const std::string& expanded);
std::string AnyValue(std::string_view unknown);
std::string OtherUnknown(std::string_view unknown, std::string_view other);
std::string NoPointThere(std::string_view unknown, const std::string& value);
std::string PointOffLine(const std::string& pair);
std::string AtSolution(const std::string& pair, const std::string& left, const std::string& right);

}  // namespace zanbar::check::reasons
