// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/working_checker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "check/core/arithmetic.h"
#include "check/core/expression_value.h"
#include "check/core/line_parser.h"
#include "check/core/line_shapes.h"
#include "check/core/one_unknown_judge.h"
#include "check/core/reasons.h"
#include "check/core/slip_table.h"

namespace zanbar::check {
namespace {

// Every statement of the line judged; the first wrong one decides.
Verdict JudgeLine(Judge& judge, const ParsedLine& line) {
  Verdict verdict{Mark::Correct};
  bool marked = false;
  for (const auto& statement : line.statements) {
    Verdict one;
    try {
      one = judge.JudgeStatement(line, statement);
    } catch (const detail::Failure& failure) {
      one = {Mark::Wrong, failure.reason, false, 0, failure.hint};
    } catch (const detail::Irrational&) {
      one = {Mark::Remark};
    }
    if (one.mark == Mark::Wrong) return one;
    if (one.mark == Mark::Remark) continue;
    marked = true;
    if (one.mark == Mark::Rounded) verdict.mark = Mark::Rounded;
    verdict.finalAnswer = one.finalAnswer;
    if (!one.note.empty()) {
      verdict.note = one.note;
      verdict.slip = one.slip;
      verdict.hint = one.hint;
    }
  }
  return marked ? verdict : Verdict{Mark::Remark};
}

// The numbers the question gives are exact however many decimals they have: 0.1 in
// "0.1س=1.4" is the question's 0.1, not some number near it. After "≈" the pupil says
// otherwise.
void MarkExactNumbers(ParsedLine& line, const std::vector<Rational>& exactNumbers) {
  for (auto& number : line.numbers)
    if (!number.rounded &&
        std::find(exactNumbers.begin(), exactNumbers.end(), number.value) != exactNumbers.end())
      number.given = true;
}

// The significant digits a number was written with.
size_t SignificantDigits(const WrittenNumber& number) {
  Rational scaled = abs(number.value);
  for (int place = 0; place < number.decimals; ++place) scaled *= 10;
  return scaled.get_num().get_str().size();
}

using Role = std::pair<int, int>;  // the powers of x and y a number is the coefficient of
constexpr Role kRoot{-2, -2};      // the number of a factor "(س+2)": a root, not a coefficient

void CollectFactors(const Expression& expression, std::vector<const Expression*>& factors) {
  if (expression.kind == Expression::Kind::Multiply) {
    for (const auto& operand : expression.operands) CollectFactors(operand, factors);
  } else {
    factors.push_back(&expression);
  }
}

// "(س+2)": an unknown and a lone number.
const Expression* RootOfFactor(const Expression& factor) {
  if (factor.kind != Expression::Kind::Add && factor.kind != Expression::Kind::Subtract)
    return nullptr;
  const Expression &first = factor.operands[0], &second = factor.operands[1];
  if (IsLoneUnknown(first) && IsLoneNumber(second)) return &second;
  if (IsLoneNumber(first) && IsLoneUnknown(second)) return &first;
  return nullptr;
}

// The role of each number of a side that is a plain sum of terms "2س2", "-3س", "(5)": the term
// it is the coefficient of. A number in any other place has no role told.
void CollectRoles(const Expression& expression, std::map<int, Role>& roles) {
  using Kind = Expression::Kind;
  if (expression.kind == Kind::Add || expression.kind == Kind::Subtract) {
    for (const auto& operand : expression.operands) CollectRoles(operand, roles);
    return;
  }
  if (expression.kind == Kind::Negate) return CollectRoles(expression.operands[0], roles);
  std::vector<const Expression*> factors;
  CollectFactors(expression, factors);
  std::vector<int> numbers;
  Role powers{0, 0};
  for (const Expression* factor : factors) {
    const Expression* base = factor->kind == Kind::Square ? &factor->operands[0] : factor;
    const int power = factor->kind == Kind::Square ? 2 : 1;
    if (base->kind == Kind::X) {
      powers.first += power;
    } else if (base->kind == Kind::Y) {
      powers.second += power;
    } else if (IsLoneNumber(*factor)) {
      CollectNumbers(*factor, numbers);
    } else if (const Expression* root = RootOfFactor(*factor)) {
      CollectNumbers(*root, numbers);
      for (int number : numbers) roles[number] = kRoot;
      numbers.clear();
    } else {
      return;
    }
  }
  if (numbers.size() == 1) roles[numbers.front()] = powers;
}

// The roundings the program's own texts make, for a line that fails as written: a number may
// be a value rounded to one or two places and written without its zeros ("س=0" for 0.0011,
// the pair (1، 1) for y = 1.033, "ص=-3" for -3.04), or a value held in single precision and written
// with seven significant digits, its last ones dropped when they are zeros ("9.700001", "134558"
// for 134557.95); a double written with fifteen is within that too ("-7.68000000000001"). The
// question's own numbers stay exact where they stand in their own role, the coefficient of the same
// term; but where one stands alone as a value ("ص=-6.1", "(2، 6.1)"), or as the coefficient of
// another term
// ("س2+(0.2)س=0" for 0.2س2+0.043س=0), the text may have rounded to it, and once an earlier line
// rounded (`carried`), a rounded value carried on may give one of them again ("4.8س=14" after
// "ص=0" for -0.018). Whether any number is read anew.
bool ReadAsProgramRoundings(ParsedLine& line, bool carried, const std::vector<Rational>& exact,
                            const std::vector<Role>& exactRoles) {
  std::map<int, Role> roles;
  for (const auto& statement : line.statements)
    for (const auto& group : statement.groups)
      for (const auto& equation : group) {
        CollectRoles(equation.left, roles);
        CollectRoles(equation.right, roles);
      }
  auto inItsOwnRole = [&](size_t index) {
    const auto role = roles.find(static_cast<int>(index));
    if (role == roles.end()) return true;
    for (size_t given = 0; given < exact.size(); ++given)
      if (exact[given] == abs(line.numbers[index].value) && exactRoles[given] == role->second)
        return true;
    return false;
  };
  std::vector<int> values;
  for (const auto& statement : line.statements) {
    for (const auto& group : statement.groups)
      for (const auto& equation : group)
        if (const Expression* value = detail::SolvedValue(equation); value && IsLoneNumber(*value))
          CollectNumbers(*value, values);
    for (const auto& element : statement.elements)
      for (const auto& value : element)
        if (IsLoneNumber(value)) CollectNumbers(value, values);
  }
  bool changed = false;
  for (size_t index = 0; index < line.numbers.size(); ++index) {
    WrittenNumber& number = line.numbers[index];
    const bool value =
        std::find(values.begin(), values.end(), static_cast<int>(index)) != values.end();
    if (number.rounded || (number.given && !value && !carried && inItsOwnRole(index))) continue;
    // A number written with decimals was rounded to them; one written without may have lost
    // its zeros.
    Rational width = HalfUnit(std::max(number.decimals, 1));
    number.given = false;
    if (number.value != 0) {
      // And two units of the seventh significant digit: the single-precision value's own error
      // before it was rounded and printed.
      const int leading = static_cast<int>(std::floor(std::log10(std::abs(number.value.get_d()))));
      width += HalfUnit(6 - leading) * 4;
      // Seven digits or more are machine arithmetic, which a subtraction may have cost its last
      // two ("-0.7440004" for 15 - 15.744): a hundred-thousandth of the value.
      if (SignificantDigits(number) >= 7) width += abs(number.value) / 100000;
    }
    number.halfWidth = width;
    changed = true;
  }
  return changed;
}

// A wrong line that follows from the wrong line `from`.
Verdict Carried(int from, const std::string& corrected) {
  return WrongBySlip(SlipId::CarriedError,
                     {{"reference", reasons::LineName(from)}, {"corrected", corrected}});
}

}  // namespace

WorkingChecker::WorkingChecker(const Problem& problem)
    : judge_(problem.judge->Fresh()),
      exactNumbers_(problem.exactNumbers),
      exactRoles_(problem.exactRoles) {}

Verdict WorkingChecker::CheckNext(std::string_view line) {
  if (++linesChecked_ > kLongestWorking) {
    finished_ = false;
    anyFlagged_ = true;
    return {Mark::Unreadable, std::string(reasons::kWorkingTooLong)};
  }
  Verdict verdict = CheckLine(line);
  anyFlagged_ = anyFlagged_ || verdict.mark == Mark::Wrong || verdict.mark == Mark::Unreadable;
  // A check gives no answer and takes none away: "التحقق: 2×2+3=7" after "س=2"; nor does
  // the value it puts in, "عند س = 2".
  if (verdict.mark != Mark::Remark && !lastLineChecks_)
    finished_ =
        (verdict.mark == Mark::Correct || verdict.mark == Mark::Rounded) && verdict.finalAnswer;
  return verdict;
}

Hint WorkingChecker::NextStep() const {
  Hint next = judge_->NextStep();
  next.corrected = reasons::NextLine(next.corrected);
  return next;
}

std::string WorkingChecker::Closing() const {
  if (finished_) return std::string(anyFlagged_ ? reasons::kFinishedWithSlips : reasons::kFinished);
  const std::string missing = judge_->MissingAtEnd();
  return std::string(reasons::kNotYet) + (missing.empty() ? "" : ": " + missing);
}

// Needs unreadableAt to be set.
Verdict WorkingChecker::Unreadable(const ParsedLine& line) const {
  const int position = *line.unreadableAt;
  std::string reason =
      !line.beyondReading.empty() ? std::string(line.beyondReading)
      : line.unreadableHint.empty()
          ? reasons::Unreadable(position)
          : reasons::StrayLetter(position, line.unreadableHint, judge_->Unknowns());
  return {Mark::Unreadable, std::move(reason), false, position};
}

Verdict WorkingChecker::CheckLine(std::string_view text) {
  ParsedLine line = ParseLine(text, rootsNamed_, habits_);
  habits_.commaSeparates = habits_.commaSeparates || line.separatesWithComma;
  habits_.decimalComma = habits_.decimalComma || line.decimalComma;
  lastLineChecks_ = false;
  if (line.unreadableAt) return Unreadable(line);
  rootsNamed_ = rootsNamed_ || line.namesRoots;
  lastLineChecks_ =
      !line.statements.empty() &&
      std::all_of(line.statements.begin(), line.statements.end(), [](const Statement& statement) {
        return detail::IsArithmetic(statement) || statement.kind == Statement::Kind::Assumption;
      });
  MarkExactNumbers(line, exactNumbers_);
  const int number = static_cast<int>(linesChecked_);
  judge_->StartLine(number);
  Verdict verdict = JudgeLine(*judge_, line);
  if (verdict.mark == Mark::Wrong &&
      ReadAsProgramRoundings(line, roundedBefore_, exactNumbers_, exactRoles_)) {
    Verdict rounded = JudgeLine(*judge_, line);
    if (rounded.mark == Mark::Correct) rounded.mark = Mark::Rounded;
    if (rounded.mark != Mark::Wrong) verdict = rounded;
  }
  if (verdict.mark == Mark::Wrong) FollowRounding(line, verdict);
  if (verdict.mark == Mark::Wrong) GatherPair(line, verdict);
  if (verdict.mark == Mark::Wrong) KeepTheAnswerBack(line, verdict);
  NoteStatedValues(line, verdict.mark);
  NoteRounding(line, verdict.mark);
  roundedBefore_ = roundedBefore_ || verdict.mark == Mark::Rounded;
  if (verdict.mark == Mark::Wrong) {
    NameCarriedError(line, verdict);
    if (verdict.slip == SlipId::CarriedError) carriedFrom_[number] = carriedOrigin_;
  } else if (verdict.mark != Mark::Remark) {
    error_.reset();
  }
  return verdict;
}

// Whether a line gives an answer: a value of an unknown, a set, a pair.
bool GivesAnAnswer(const ParsedLine& line) {
  return std::any_of(line.statements.begin(), line.statements.end(),
                     [&](const Statement& statement) {
                       return statement.kind == Statement::Kind::Set ||
                              detail::IsSolvedForm(statement, Unknown::X, line) ||
                              detail::IsSolvedForm(statement, Unknown::Y, line);
                     });
}

// The last stage of a hint is a line to write, never the answer: for a line that gives an answer,
// or whose corrected line would, it is the next step from the last right line, its arithmetic
// left to the pupil.
void WorkingChecker::KeepTheAnswerBack(const ParsedLine& line, Verdict& verdict) const {
  std::string& corrected = verdict.hint.corrected;
  bool answer = GivesAnAnswer(line);
  const std::string_view prefix = reasons::kCorrectedLine;
  if (!answer && corrected.rfind(prefix, 0) == 0)
    answer = GivesAnAnswer(ParseLine(std::string_view(corrected).substr(prefix.size())));
  if (!answer) return;
  const std::string next = judge_->NextStep().corrected;
  corrected = next.empty() ? next : reasons::CorrectedLine(next);
}

// The line a carried error started on: the first wrong line of the chain.
int WorkingChecker::OriginOf(int line) {
  const auto carried = carriedFrom_.find(line);
  carriedOrigin_ = carried == carriedFrom_.end() ? line : carried->second;
  return carriedOrigin_;
}

// A rounding carried forward is a rounding: a line that follows from the last rounded one, as
// "س=-0.6" follows from "-2س=1.1" written for -2س=1.08.
void WorkingChecker::FollowRounding(const ParsedLine& line, Verdict& verdict) {
  if (!rounded_) return;
  rounded_->StartLine(static_cast<int>(linesChecked_));
  const Verdict followed = JudgeLine(*rounded_, line);
  if (followed.mark != Mark::Correct && followed.mark != Mark::Rounded) return;
  verdict = followed;
  verdict.mark = Mark::Rounded;
}

void WorkingChecker::NoteRounding(const ParsedLine& line, Mark mark) {
  if (mark == Mark::Remark) return;
  if (mark != Mark::Rounded || line.statements.size() != 1) {
    if (mark != Mark::Correct) rounded_.reset();
    return;
  }
  // Only a linear step carries a rounding as it is: a root taken of a rounded number is no
  // rounding of the root ("س2=0.1" for 0.14, then "س=0.3").
  try {
    const auto sides =
        detail::OneUnknownJudge::ChainSides(line.statements.front(), detail::WrittenValues(line));
    if (!sides || (sides->left - sides->right).TotalDegree() > 1) return rounded_.reset();
  } catch (const detail::Failure&) {
    return rounded_.reset();
  } catch (const detail::Irrational&) {
    return rounded_.reset();
  }
  if (auto judge = judge_->JudgeOfLine(line, line.statements.front())) rounded_ = std::move(judge);
}

// The values of the unknowns that lines gave alone, "ص=0.9" or "2س=1", with their marks.
void WorkingChecker::NoteStatedValues(const ParsedLine& line, Mark mark) {
  if (mark == Mark::Remark || mark == Mark::Unreadable) return;
  for (const auto& statement : line.statements) {
    if (statement.kind != Statement::Kind::Equations || statement.groups.size() != 1) continue;
    try {
      const auto sides =
          detail::OneUnknownJudge::ChainSides(statement, detail::WrittenValues(line));
      if (!sides) continue;
      const Poly poly = sides->left - sides->right;
      for (const Unknown unknown : {Unknown::X, Unknown::Y}) {
        if (poly.Has(detail::TheOtherUnknown(unknown)) || poly.TotalDegree() != 1) continue;
        const OneUnknownPoly inUnknown = poly.Coefficients(unknown);
        stated_[unknown] = {-inUnknown[0] / inUnknown[1], mark, static_cast<int>(linesChecked_)};
      }
    } catch (const detail::Failure&) {
    } catch (const detail::Irrational&) {
    }
  }
}

// A pair made of the values the lines gave: rounded there, it is rounded; wrong there, the error
// is carried into it.
void WorkingChecker::GatherPair(const ParsedLine& line, Verdict& verdict) {
  if (line.statements.size() != 1) return;
  const Statement& statement = line.statements.front();
  if (statement.kind != Statement::Kind::Set || statement.elements.size() != 1 ||
      statement.elements.front().size() != 2 || !stated_.count(Unknown::X) ||
      !stated_.count(Unknown::Y))
    return;
  const auto& pair = statement.elements.front();
  try {
    const auto values = detail::WrittenValues(line);
    if (detail::PolyOf(pair[0], values).Constant() != stated_[Unknown::X].value ||
        detail::PolyOf(pair[1], values).Constant() != stated_[Unknown::Y].value)
      return;
  } catch (const detail::Failure&) {
    return;
  } catch (const detail::Irrational&) {
    return;
  }
  const StatedValue& x = stated_[Unknown::X];
  const StatedValue& y = stated_[Unknown::Y];
  if (x.mark == Mark::Wrong || y.mark == Mark::Wrong) {
    verdict = Carried(OriginOf(x.mark == Mark::Wrong ? x.line : y.line), {});
    return;
  }
  verdict = {Mark::Rounded, {}, true};
}

void WorkingChecker::NameCarriedError(const ParsedLine& line, Verdict& verdict) {
  if (error_) {
    error_->StartLine(static_cast<int>(linesChecked_));
    const Verdict followed = JudgeLine(*error_, line);
    if (followed.mark == Mark::Correct || followed.mark == Mark::Rounded) {
      verdict = Carried(OriginOf(errorLine_), errorHint_.corrected);
      return;
    }
  }
  // A wrong value put into the equations: "2س + 12 = 13" after "ص = 4" for 3.
  if (line.statements.size() == 1)
    for (const auto& [unknown, stated] : stated_)
      if (stated.mark == Mark::Wrong && stated.line != static_cast<int>(linesChecked_) &&
          judge_->FollowsWith(line, line.statements.front(), unknown, stated.value)) {
        verdict = Carried(OriginOf(stated.line), {});
        return;
      }
  error_.reset();
  if (line.statements.size() != 1) return;
  error_ = judge_->JudgeOfLine(line, line.statements.front());
  errorLine_ = static_cast<int>(linesChecked_);
  errorHint_ = verdict.hint;
}

CheckReport CheckWorking(const Problem& problem, const std::vector<std::string>& lines) {
  CheckReport report;
  report.equations = problem.equations;
  report.problem = problem.error;
  if (!report.problem.empty() || !problem.judge) return report;
  WorkingChecker checker(problem);
  for (const auto& text : lines) report.verdicts.push_back(checker.CheckNext(text));
  report.finished = checker.Finished();
  report.closing = checker.Closing();
  report.nextStep = checker.NextStep();
  return report;
}

}  // namespace zanbar::check
