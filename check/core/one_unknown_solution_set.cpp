// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "check/core/one_unknown_judge.h"
#include "check/core/reasons.h"

// The solution set a line writes, "{3، 2}": right when it holds every real root once, exactly
// or fairly rounded.
namespace zanbar::check::detail {

// Judges a written set in two passes, exact and then rounded, and leaves a set that fails both to
// AnswerWrong, which looks for the slip. A set of pairs is turned down first. In the exact pass
// the values are put into target_ as surds, and the set is right when they are all roots and the
// different ones are as many as its real roots.
Verdict OneUnknownJudge::JudgeSet(const ParsedLine& line, const Statement& statement) {
  const NumberValues written = WrittenValues(line);
  std::vector<const Expression*> values;
  for (const auto& element : statement.elements) {
    if (element.size() != 1)
      return Wrong(std::string(reasons::kValuesNotPairs), reasons::kRuleSubstitute);
    values.push_back(&element[0]);
  }
  std::vector<Surd> distinct;
  bool allRoots = !target_.empty();
  for (const Expression* expression : values) {
    const auto value = SurdOf(*expression, written);
    // A value that cannot be put as a surd ends the judging with a remark, neither right nor
    // wrong.
    if (!value) return {Mark::Remark};
    const auto at = EvaluateAt(target_, *value);
    allRoots = allRoots && at && at->IsZero();
    // Repeats count once: {2، 2} for the roots 2 and 3 leaves one value, short of the two needed.
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Surd& other) {
          const auto difference = Difference(*value, other);
          return difference && difference->IsZero();
        }))
      distinct.push_back(*value);
  }
  if (allRoots && !distinct.empty() && static_cast<int>(distinct.size()) == RealRootCount(target_))
    return Accept(Mark::Correct, true, line, statement);
  const auto roots = IsolatedRoots(target_);
  if (roots && !roots->empty() && HasRoundedNumber(line, statement)) {
    std::vector<Range> ranges;
    try {
      for (const Expression* value : values) ranges.push_back(ValueRange(line, *value));
    } catch (const Irrational&) {
      // Ranges gathered before the throw cover only part of the set, so they are dropped and the
      // rounded pass is skipped.
      ranges.clear();
    }
    if (!ranges.empty() && RangesCoverRoots(target_, *roots, ranges))
      return Accept(Mark::Rounded, true, line, statement);
  }
  return AnswerWrong(line, values);
}

}  // namespace zanbar::check::detail
