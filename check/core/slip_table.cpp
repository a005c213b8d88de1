// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/slip_table.h"

#include <algorithm>
#include <array>

#include "check/core/reasons.h"

namespace zanbar::check {
namespace {

using reasons::kRuleBothSides;

// One row a slip. The reason speaks of what the pupil wrote; stage 2 says where in words, never
// by repeating the line; stage 3 is the line as it should be, never the answer itself.
constexpr std::array<SlipRow, 17> kSlips = {{
    {SlipId::SignNotChanged, "sign-not-changed", "نقل حد دون تغيير إشارته",
     "this line less the one before is the same term added to both sides: a term moved across "
     "\"=\" kept its sign",
     "عند نقل {term} إلى الطرف الآخر من = تتغير إشارته فيصبح {negated}", reasons::kRuleSign,
     "انظر إلى {term} في {side}", "السطر الصحيح: {line}"},
    {SlipId::OneSideOnly, "one-side-only", "الضرب أو القسمة في طرف واحد",
     "one side of the line before is multiplied or divided by one of its numbers, the other kept",
     "{did} {side} فقط {by} {factor}: يجب {doing} الطرفين {by} العدد نفسه", kRuleBothSides,
     "{side}", "السطر الصحيح: {line}"},
    {SlipId::SubtractedCoefficient, "subtracted-coefficient", "طرح المعامل بدلا من القسمة عليه",
     "\"a·x = c\" became \"x = c − a\": the coefficient taken from the other side",
     "طرحت {coefficient} من الطرف الآخر، ولكن {coefficient} يضرب {unknown}: اقسم الطرفين عليه",
     "إذا كان العدد يضرب المجهول فاقسم الطرفين على هذا العدد، ولا تطرحه",
     "معامل {unknown} في {reference}", "السطر الصحيح: {line}"},
    {SlipId::DenominatorNotDistributed, "denominator-not-distributed",
     "ضرب بعض الحدود فقط عند التخلص من المقام",
     "every term of the line before is either multiplied by the same number or kept, some each "
     "way: not every term was multiplied when clearing a denominator",
     "ضربت بعض الحدود فقط في {factor}: عند التخلص من المقام يضرب كل حد في الطرفين",
     "عند ضرب المعادلة في عدد يضرب كل حد من حدود الطرفين فيه", "الحدود التي لم تضربها في {factor}",
     "السطر الصحيح: {line}"},
    {SlipId::FormulaMinusB, "formula-minus-b", "بدء بسط صيغة الحل بـ ب بدلا من -ب",
     "the values are the roots with their signs changed: (b ± √Δ) ÷ 2a",
     "هذه القيمة تعطيها صيغة الحل إذا بدأ البسط بـ ب بدلا من -ب",
     "صيغة الحل: س = (-ب ± √المميز) ÷ 2أ", "إشارة ب في بسط الصيغة", "{formula}"},
    {SlipId::FormulaTwoA, "formula-two-a", "القسمة على أ بدلا من 2أ في صيغة الحل",
     "the values are twice the roots: (−b ± √Δ) ÷ a",
     "هذه القيمة تعطيها صيغة الحل إذا قسمت على أ بدلا من 2أ", "صيغة الحل: س = (-ب ± √المميز) ÷ 2أ",
     "مقام الصيغة", "{formula}"},
    {SlipId::DiscriminantSign, "discriminant-sign", "إشارة 4أج في المميز",
     "the value named the discriminant is b² + 4ac",
     "حسبت ب2 + 4أج، أما المميز فهو ب2 - 4أج: انتبه إلى إشارة 4أج",
     "المميز = ب2 - 4أج، حيث أ معامل س2 و ب معامل س و ج الحد المطلق", "إشارة 4أج",
     "المميز = {discriminant}"},
    {SlipId::SquareCompletedOneSide, "square-completed-one-side", "إكمال المربع في طرف واحد",
     "a number was added to one side of the line before, the other side kept",
     "أضفت {term} إلى {side} فقط: أضفه إلى الطرفين كليهما ليبقى التساوي", kRuleBothSides, "{side}",
     "السطر الصحيح: {line}"},
    {SlipId::SecondEquationOneSide, "equation-one-side", "ضرب طرف واحد من إحدى المعادلتين",
     "one side of one of the two equations is multiplied by a number, the other kept",
     "ضربت {side} فقط من {equation} في {factor}: اضرب طرفيها كليهما", kRuleBothSides, "{equation}",
     "السطر الصحيح: {line}"},
    {SlipId::PairOrder, "pair-order", "عكس ترتيب الزوج المرتب",
     "the pair with its two values swapped solves the equations",
     "الزوج المرتب يكتب (س، ص): كتبت قيمة ص أولا", "في الزوج المرتب (س، ص) تأتي قيمة س أولا",
     "ترتيب العددين في الزوج", "بدل مكاني العددين في الزوج"},
    {SlipId::LostRoot, "lost-root", "ضياع حل آخر للمعادلة",
     "the working ends with lines giving one root of two, the other never given",
     "ضاع حل آخر للمعادلة: للمعادلة حلان",
     "للمعادلة التربيعية حلان إذا كان المميز موجبا: اكتب كل الحلول",
     "العامل الآخر من عاملي المعادلة", ""},
    {SlipId::PlusMinusForgotten, "plus-minus-forgotten", "نسيان الإشارة ± عند أخذ الجذر",
     "x² = k was followed by one root only, the square root taken with one sign",
     "للجذر التربيعي إشارتان (±): ضاع الحل الآخر", "إذا كان س2 = ك فإن س = ±√ك",
     "إشارة الجذر التربيعي", ""},
    {SlipId::DividedByUnknown, "divided-by-unknown", "القسمة على المجهول",
     "the line is the line before divided by the unknown, which was not taken out as a factor",
     "لا يجوز القسمة على {unknown} لأنها قد تساوي صفرا: ضاع الحل {unknown}=0",
     "لا تقسم على س: أخرج س عاملا مشتركا", "القسمة على {unknown}", "السطر الصحيح: {line}"},
    {SlipId::WrongSubstitution, "wrong-substitution", "التعويض بقيمة غير التي وجدت",
     "the line is the equation with a value put in for the unknown other than the one the "
     "working found or fixed",
     "هذا السطر هو المعادلة بعد التعويض عن {unknown}={used}، والقيمة التي وجدتها {unknown}={value}",
     "عوض بالقيمة نفسها التي وجدتها أو فرضتها", "القيمة التي عوضت بها عن {unknown}",
     "السطر الصحيح: {line}"},
    {SlipId::OtherFixedValue, "other-fixed-value", "أخذ قيمة لـ س غير التي يحددها التمرين",
     "an assumption, a value or a pair takes an x other than the one the exercise fixes",
     "التمرين يحدد {unknown}={value}، وهذا السطر يأخذ قيمة أخرى",
     "ابدأ من القيمة التي يعطيها التمرين: {unknown}={value}، ثم أوجد المجهول الآخر",
     "قيمة {unknown} التي يعطيها التمرين", "بفرض أن {unknown}={value}"},
    {SlipId::ArithmeticSlip, "arithmetic", "خطأ في الحساب",
     "an equation without unknowns that does not hold", "ناتج {written} هو {value} وليس {claimed}",
     "احسب العملية مرة أخرى خطوة خطوة", "الحساب في {side}", "السطر الصحيح: {line}"},
    {SlipId::CarriedError, "carried-error", "خطأ يتبع سطرا خاطئا قبله",
     "the line is wrong but follows correctly from the last wrong line",
     "هذا السطر يتبع خطأ {reference}", "صحح {reference} أولا ثم أكمل منه", "{reference}",
     "{corrected}"},
}};

// Fills one text of a row: the pattern is copied, then each name in `fill` is looked up as
// "{name}" and replaced. Names the pattern does not use are passed over, so one fill can serve the
// reason and all three stages of a slip. A value must hold no "{" of its own, because the check at
// the end takes a remaining "{" for an unfilled name and gives back an empty text.
std::string Filled(std::string_view pattern, const SlipFill& fill) {
  std::string text(pattern);
  // The names are filled in the order of the list, and each pass searches the text as the earlier
  // passes left it.
  for (const auto& [name, value] : fill) {
    // The braces are part of what is searched for, so a name is matched whole: "term" finds
    // "{term}" but neither a bare "term" nor a longer name that begins the same way.
    const std::string placeholder = "{" + std::string(name) + "}";
    // A name may stand more than once: the reason of OneSideOnly holds "{by}" twice, and both are
    // replaced. The search goes on after the value just put in, so a value containing its own
    // placeholder cannot be found again and keep the loop running.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
      text.replace(at, placeholder.size(), value);
  }
  // A stage whose detector had nothing to fill in has nothing to say.
  return text.find('{') == std::string::npos ? text : std::string();
}

}  // namespace

// The span looks straight into the constant array, so it stays valid for the whole run and its
// order is the order of the rows above. The array's length is written out in its type, so a new
// row needs that number raised too.
std::span<const SlipRow> SlipTable() { return kSlips; }

// Finds a row by its id and not by its position, so rows may be reordered freely. The id must have
// a row in the table: a new SlipId needs its row before anything asks for it. The reference is to
// the constant table and does not expire.
const SlipRow& SlipOf(SlipId id) {
  // With two rows of the same id the first would win, so an id belongs to one row only.
  return *std::find_if(kSlips.begin(), kSlips.end(),
                       [id](const SlipRow& row) { return row.id == id; });
}

// Pairs the id with its row's texts after filling. A slip whose texts hold no names, such as
// PairOrder, can be given an empty fill and keeps its texts unchanged.
NamedSlip Named(SlipId id, const SlipFill& fill) {
  const SlipRow& row = SlipOf(id);
  // Each text is filled on its own, so a missing name empties only the text that needs it. For
  // SubtractedCoefficient without "reference", the second stage becomes empty while the reason,
  // the rule and the corrected line remain. The three stages must stay in this order, rule, where,
  // corrected line, since they initialise the Hint by position.
  return {id,
          Filled(row.reason, fill),
          {Filled(row.rule, fill), Filled(row.where, fill), Filled(row.corrected, fill)}};
}

// For a judge that has recognised the slip and needs no NamedSlip in between: Named fills the
// texts, and they become a verdict marked wrong.
Verdict WrongBySlip(SlipId id, const SlipFill& fill) {
  NamedSlip slip = Named(id, fill);
  // The reason and the hint are moved out of the local slip, which is not read again afterwards;
  // the id comes from the parameter.
  Verdict verdict{Mark::Wrong, std::move(slip.reason), false, 0, std::move(slip.hint)};
  // The verdict carries the id beside the texts, so the slip can be told from it without comparing
  // Arabic wording.
  verdict.slip = id;
  return verdict;
}

}  // namespace zanbar::check
