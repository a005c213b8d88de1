// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "check/core/line_tokenizer.h"
#include "check/core/parsed_line.h"

// A clause of a line read as one statement: equations (a chain, or several set apart by
// commas), a set of values or pairs, or a named value.
namespace zanbar::check::detail {

// The signs and numbers between two words.
class ClauseParser {
 public:
  ClauseParser(const std::u32string& text, const Tokens& tokens, size_t begin, size_t end,
               const std::vector<WrittenNumber>& numbers);

  bool IsEmpty() const { return begin_ == end_; }
  bool IsMath() const;
  bool StartsWithEquals() const { return tokens_[begin_].kind == TokenKind::Equals; }

  // afterSolutionSet: the clause follows the words "مجموعة الحل", so "= 3، 2" lists values.
  Statement Parse(bool afterSolutionSet) const;
  // "المميز = 25 - 24 = 1": the value after the name, and the chain it starts.
  Statement Named(std::string name) const;
  // "3" in "س=2 أو 3": a value alone, given to the unknown of the equation before it;
  // nullopt when the clause is no value.
  std::optional<Equation> ValueFor(const Expression& unknown) const;

 private:
  Expression ExpressionOf(size_t begin, size_t end) const;
  Statement SetOf(size_t begin, size_t end) const;
  // "س=2 ص=1": an unknown and "=" after a number, set apart by a space, start an equation of
  // their own.
  bool StartsAnotherEquation(size_t index, size_t from) const;
  Statement EquationsOf() const;
  // The equation whose left side starts at `left`, its right side at `right` (just after
  // "="), ending at `end`.
  Equation EquationBetween(size_t left, size_t right, size_t end) const;
  Expression Side(size_t begin, size_t end, size_t equals) const;

  const std::u32string& text_;
  const Tokens& tokens_;
  size_t begin_, end_;
  const std::vector<WrittenNumber>& numbers_;
};

}  // namespace zanbar::check::detail
