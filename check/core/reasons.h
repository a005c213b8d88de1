// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the tutor says about a line, in one short sentence a pupil understands.
namespace zanbar::check::reasons {

// Supplies the Arabic wording shown to pupils: fixed sentences as constants, and functions that
// build a sentence around a value, a line or a position. The constants are views of string
// literals, so they last as long as the program, while the functions return strings the caller
// owns. The constants fall into remarks on a line or a whole working, rules a hint opens with, and
// rules for the next step. Code elsewhere picks the sentence; slip_reasons.cpp, for one, wraps a
// hint's corrected line through CorrectedLine.
inline constexpr std::string_view kUnreadable = "لا يمكن قراءة هذا السطر";
inline constexpr std::string_view kLineTooLong = "هذا السطر أطول مما يمكن قراءته";
inline constexpr std::string_view kNestedTooDeep =
    "الأقواس في هذا السطر متداخلة أكثر مما يمكن قراءته";
inline constexpr std::string_view kWorkingTooLong = "الحل أطول مما يمكن فحصه";
// Says the line is correct, not that it has a mistake: 0.33 written for 1/3 is the kind of value
// it suits.
inline constexpr std::string_view kRounded = "صحيح بعد التقريب";
// A prefix, not a whole sentence: the colon and trailing space are there for a line to follow
// directly.
inline constexpr std::string_view kCorrectedLine = "السطر الصحيح: ";
inline constexpr std::string_view kDivideByZero = "لا يجوز القسمة على صفر";
// The unknown may be zero, and then a root is lost: dividing x² = 3x by x leaves x = 3 and drops x
// = 0.
inline constexpr std::string_view kDivideByUnknown =
    "لا يجوز القسمة على مقدار فيه مجهول لأنه قد يساوي صفرا";
// Raising the degree can bring in false roots: squaring x = 2 gives x² = 4, which -2 satisfies
// too.
inline constexpr std::string_view kTooHigh = "درجة هذا السطر أعلى من درجة المعادلة";
inline constexpr std::string_view kValuesNotPairs = "الحل هنا قيم لـ س وليس أزواجا مرتبة";
inline constexpr std::string_view kPairsNeeded = "حل معادلة في مجهولين زوج مرتب (س، ص)";
inline constexpr std::string_view kNotEmpty = "للمعادلة حل، فمجموعة الحل ليست خالية";
inline constexpr std::string_view kNotEndless = "ليس للمعادلة عدد غير منته من الحلول";
// This and the next two are the three cases for a pair of lines. x+y=3 with x-y=1 crosses at (2,
// 1); x+y=3 with x+y=5 is parallel; x+y=3 with 2x+2y=6 is one line written twice.
inline constexpr std::string_view kSystemHasOne = "للمعادلتين حل واحد فقط، فالمستقيمان متقاطعان";
inline constexpr std::string_view kSystemHasNone = "المستقيمان متوازيان فلا يوجد حل";
inline constexpr std::string_view kSystemHasMany =
    "المستقيمان منطبقان فللمعادلتين عدد غير منته من الحلول";
inline constexpr std::string_view kOnePairOnly = "للمعادلتين حل واحد فقط: زوج مرتب واحد";
inline constexpr std::string_view kAssumptionForm =
    "اكتب الفرض قيمة لأحد المجهولين، مثل: بفرض أن س=3";
// Differs from kNotFollowing in that the line itself has no solution, as 0=5 has none, though the
// equation does.
inline constexpr std::string_view kNoSolution = "هذا السطر ليس له حل، أما المعادلة فلها حل";
inline constexpr std::string_view kNotFollowing = "هذا السطر لا ينتج من المعادلة";
// By this wording, x+1=2 may become 2x+2=4, but not 2x+2=2, where one side was left unscaled.
inline constexpr std::string_view kNotTheEquation =
    "هذا السطر ليس المعادلة نفسها ولا ينتج منها بضرب طرفيها في عدد واحد";
inline constexpr std::string_view kNotFollowingSystem = "هذا السطر لا ينتج من المعادلتين";
inline constexpr std::string_view kFinished = "أحسنت! وصلت إلى الحل الصحيح";
inline constexpr std::string_view kNotYet = "لم تصل إلى الحل بعد";
// Keeps both halves: the solution was reached, yet a wrong or unreadable line remains, so
// kFinished would praise too much.
inline constexpr std::string_view kFinishedWithSlips =
    "وصلت إلى الحل، ولكن في حلك سطر خاطئ أو غير مقروء: راجعه";
inline constexpr std::string_view kNegativeRoot = "لا يوجد جذر تربيعي حقيقي لعدد سالب";
inline constexpr std::string_view kRootOfUnknown = "اكتب الجذر التربيعي لعدد، لا لمقدار فيه مجهول";

// The rules a hint starts with.
inline constexpr std::string_view kRuleSign =
    "عند نقل حد من أحد طرفي = إلى الطرف الآخر تتغير إشارته";
inline constexpr std::string_view kRuleBothSides = "ما تفعله بأحد طرفي المعادلة افعله بالطرف الآخر";
inline constexpr std::string_view kRuleSubstitute =
    "عوض بالقيمة في المعادلة: الحل يجعل الطرفين متساويين";
inline constexpr std::string_view kRuleSameSolution =
    "كل سطر من الحل يجب أن يتحقق عند حل المعادلة نفسه";
inline constexpr std::string_view kRuleBothRoots =
    "للمعادلة التربيعية حلان إذا كان المميز موجبا: اكتب كل الحلول";
// The 2 after a letter is a square here, not a factor. For x²-5x+6=0 the discriminant is 25 - 24 =
// 1.
inline constexpr std::string_view kRuleDiscriminant =
    "المميز = ب2 - 4أج، حيث أ معامل س2 و ب معامل س و ج الحد المطلق";
inline constexpr std::string_view kRuleNoRealRoot =
    "إذا كان المميز سالبا فليس للمعادلة حل حقيقي: مجموعة الحل خالية";
// One equation is not enough: (2, 1) satisfies x+y=3 but fails x-y=3.
inline constexpr std::string_view kRuleTwoUnknowns =
    "الحل يجب أن يحقق المعادلتين معا: عوض به في كل منهما";

// The next step's rules, for a pupil with no wrong line who asks for a hint.
inline constexpr std::string_view kRuleGather =
    "اجمع الحدود التي فيها المجهول في طرف والأعداد في الطرف الآخر، وغير إشارة كل حد تنقله";
inline constexpr std::string_view kRuleDivide = "اقسم الطرفين على معامل المجهول";
inline constexpr std::string_view kRuleWriteSet = "اكتب مجموعة الحل: {القيمة التي وجدتها}";
inline constexpr std::string_view kRuleZeroSide =
    "انقل كل الحدود إلى طرف واحد ليصبح الطرف الآخر صفرا";
// The whole numerator is divided by 2a, and b enters with its sign changed. With a=1, b=-5 and
// discriminant 1 this gives (5 ± 1) ÷ 2, so 3 and 2.
inline constexpr std::string_view kRuleFormula = "صيغة الحل: س = (-ب ± √المميز) ÷ 2أ";
inline constexpr std::string_view kRuleAssume =
    "ابدأ بقيمة س التي يعطيها التمرين، ثم عوض بها في المعادلة لتجد ص";
inline constexpr std::string_view kRuleSubstituteAssumed =
    "عوض بقيمة س التي فرضتها في المعادلة، ثم أوجد ص";
inline constexpr std::string_view kRuleWritePair = "اكتب الحل زوجا مرتبا: (قيمة س، قيمة ص)";
// For 2x+3y=8 and x+2y=5, multiplying by 2 and 3 gives 4x+6y=16 and 3x+6y=15; subtracting leaves
// x=1. kRuleSubstituteFound then leads to y=2.
inline constexpr std::string_view kRuleEliminate =
    "تخلص من أحد المجهولين: اضرب المعادلتين في عددين يجعلان معاملي ص متساويين، ثم اطرح إحداهما من "
    "الأخرى";
inline constexpr std::string_view kRuleSubstituteFound =
    "عوض بالقيمة التي وجدتها في إحدى المعادلتين لتجد المجهول الآخر";
// Equal ratios for x and y leave two cases, which the constants decide: x+2y=3 coincides with
// 2x+4y=6 but is parallel to 2x+4y=7.
inline constexpr std::string_view kRuleCompareCoefficients =
    "قارن نسب المعاملات في المعادلتين: إن تساوت نسبتا معاملي س و ص فالمستقيمان متوازيان أو منطبقان";

std::string Unreadable(int position);
std::string StartFrom(const std::string& line);
// Values arrive as text, so the caller settles how a fraction or a negative number is written
// before the sentence is built.
std::string CoefficientIn(std::string_view unknown, const std::string& value,
                          const std::string& line);
std::string Coefficients(const std::string& a, const std::string& b, const std::string& c);
std::string DiscriminantIs(const std::string& value);
std::string FixedValueWhere(bool fixed);
std::string ValueWhere(std::string_view unknown);
// Left means the side before "=" in the parsed line. Arabic runs from right to left, so SideName
// in slip_reasons.cpp calls that side the right-hand one.
std::string ArithmeticWhere(bool leftSide);
std::string Multipliers(const std::string& first, const std::string& second);
// "ع" where an unknown should be: what to write instead.
std::string StrayLetter(int position, const std::string& letter, std::string_view unknowns);
// "المعادلة" for the section's equation (line 0), "السطر 2" for a line of the working.
std::string LineName(int line);
std::string ArithmeticSlip(const std::string& written, const std::string& value,
                           const std::string& claimed);
std::string NotEqual(const std::string& left, const std::string& right);
std::string WrongDiscriminant(const std::string& value);
std::string WrongDiscriminantRoot(const std::string& value);
std::string WrongCoefficient(std::string_view name, const std::string& value);
std::string CompareWith(int line);
// Corrected in slip_reasons.cpp skips this call when the hint has no corrected line, so that the
// prefix never stands with nothing after it.
std::string CorrectedLine(const std::string& line);
// The next line of a working with no wrong line, as its hint's last stage shows it.
std::string NextLine(const std::string& line);
std::string ValueSlip(std::string_view unknown, int reference, const std::string& now);
std::string SystemValueSlip(std::string_view unknown, const std::string& now);
std::string AnswerFails(std::string_view unknown, const std::string& value, const std::string& left,
                        const std::string& right);
std::string PairFails(const std::string& pair, std::string_view which, const std::string& left,
                      const std::string& right);
std::string WrongFactors(const std::string& expanded);
std::string AnyValue(std::string_view unknown);
std::string OtherUnknown(std::string_view unknown, std::string_view other);
std::string NoPointThere(std::string_view unknown, const std::string& value);

}  // namespace zanbar::check::reasons
