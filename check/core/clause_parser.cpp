// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/clause_parser.h"

#include <algorithm>
#include <utility>

#include "check/core/expression_parser.h"
#include "check/core/plus_minus_split.h"
#include "check/core/written_text.h"

namespace zanbar::check::detail {
namespace {

// Index of the bracket closing the one at `open`, or end when it is not closed.
size_t ClosingBracket(const Tokens& tokens, size_t open, size_t end, TokenKind opening,
                      TokenKind closing) {
  // The bracket at `open` raises the depth to 1, and the answer is where it falls back to 0, so
  // `open` must hold the opening kind. Brackets of other kinds are passed over.
  int depth = 0;
  for (size_t index = open; index < end; ++index) {
    if (tokens[index].kind == opening) ++depth;
    if (tokens[index].kind == closing && --depth == 0) return index;
  }
  return end;
}

// The places of the commas outside every bracket between begin and end.
std::vector<size_t> OutermostCommas(const Tokens& tokens, size_t begin, size_t end) {
  // Round brackets and braces share one depth. In "(1، 2)، (3، 4)" only the middle comma is found;
  // to see the comma inside a pair, the range must start after its bracket.
  std::vector<size_t> commas;
  int depth = 0;
  for (size_t index = begin; index < end; ++index) {
    const TokenKind kind = tokens[index].kind;
    if (kind == TokenKind::OpenBracket || kind == TokenKind::OpenBrace) ++depth;
    if (kind == TokenKind::CloseBracket || kind == TokenKind::CloseBrace) --depth;
    if (depth == 0 && kind == TokenKind::Comma) commas.push_back(index);
  }
  return commas;
}

// The first bracket must close on the very last token, which keeps "(1)+(2)" from passing as a
// pair, and exactly one comma may stand directly inside it.
bool IsPair(const Tokens& tokens, size_t begin, size_t end) {
  return end > begin && tokens[begin].kind == TokenKind::OpenBracket &&
         ClosingBracket(tokens, begin, end, TokenKind::OpenBracket, TokenKind::CloseBracket) ==
             end - 1 &&
         OutermostCommas(tokens, begin + 1, end - 1).size() == 1;
}

}  // namespace

// The text, tokens and numbers are kept as references, so they must outlive the parser. A clause
// of nothing but commas becomes empty.
ClauseParser::ClauseParser(const std::u32string& text, const Tokens& tokens, size_t begin,
                           size_t end, const std::vector<WrittenNumber>& numbers)
    : text_(text), tokens_(tokens), begin_(begin), end_(end), numbers_(numbers) {
  // "س=2، ومنها": a comma before the words ends nothing.
  while (end_ > begin_ && tokens_[end_ - 1].kind == TokenKind::Comma) --end_;
}

// Any "=" or opening brace is enough, wherever it stands. Without them only a bare pair such as
// "(2، 1)" counts, so a lone number is not math here; ValueFor reads that one.
bool ClauseParser::IsMath() const {
  for (size_t index = begin_; index < end_; ++index)
    if (tokens_[index].kind == TokenKind::Equals || tokens_[index].kind == TokenKind::OpenBrace)
      return true;
  return IsPair(tokens_, begin_, end_);
}

// Chooses between a set and equations, then splits the alternatives of whichever was read. The
// clause must not be empty, since its first token is looked at.
Statement ClauseParser::Parse(bool afterSolutionSet) const {
  size_t begin = begin_;
  const bool hasBrace = std::any_of(
      tokens_.begin() + static_cast<long>(begin_), tokens_.begin() + static_cast<long>(end_),
      [](const Token& token) { return token.kind == TokenKind::OpenBrace; });
  Statement statement;
  if (hasBrace || IsPair(tokens_, begin, end_) ||
      (afterSolutionSet && tokens_[begin].kind == TokenKind::Equals)) {
    if (tokens_[begin].kind == TokenKind::Equals) ++begin;
    if (begin < end_ && tokens_[begin].kind == TokenKind::OpenBrace) {
      const size_t close =
          ClosingBracket(tokens_, begin, end_, TokenKind::OpenBrace, TokenKind::CloseBrace);
      // Nothing may follow the closing brace. The error points at the first token after it, or at
      // the clause's last token when the brace is never closed.
      if (close != end_ - 1)
        throw Unreadable{close < end_ ? tokens_[close + 1].position : tokens_[end_ - 1].position};
      statement = SetOf(begin + 1, close);
    } else {
      statement = SetOf(begin, end_);
    }
  } else {
    statement = EquationsOf();
  }
  SplitAlternatives(statement);
  return statement;
}

// The clause must begin with the "=" after the name, as the first side is taken to start one token
// later. That side becomes the named value, and each further "=" adds an equation to the chain.
Statement ClauseParser::Named(std::string name) const {
  Statement statement;
  statement.kind = Statement::Kind::Named;
  statement.name = std::move(name);
  // "الطرف الأيمن = 7 = الطرف الأيسر": the name after the last "=" is no side.
  const size_t stop =
      end_ > begin_ + 1 && tokens_[end_ - 1].kind == TokenKind::Equals ? end_ - 1 : end_;
  std::vector<size_t> sideStarts{begin_ + 1};
  for (size_t index = begin_ + 1; index < stop; ++index)
    if (tokens_[index].kind == TokenKind::Equals) sideStarts.push_back(index + 1);
  // The extra start acts as if an "=" stood at `stop`, so each side ends one token before the next
  // start. For "= 25 - 24 = 1" the tokens are 0 to 5 from the clause's start and the starts are 1,
  // 5 and 7: the value is tokens 1 to 3 and the one equation has 1 on its right.
  sideStarts.push_back(stop + 1);
  statement.elements.push_back({Side(sideStarts[0], sideStarts[1] - 1, begin_)});
  std::vector<Equation> chain;
  for (size_t side = 0; side + 2 < sideStarts.size(); ++side) {
    chain.push_back(
        EquationBetween(sideStarts[side], sideStarts[side + 1], sideStarts[side + 2] - 1));
    chain.back().continuesChain = side > 0;
  }
  if (!chain.empty()) statement.groups.push_back(std::move(chain));
  SplitAlternatives(statement);
  return statement;
}

// An empty clause, one that holds an unknown and one that cannot be read all give nullopt, so no
// Unreadable from the expression reaches the caller. With no "=" to point at, the equation takes
// the position of the value's first token.
std::optional<Equation> ClauseParser::ValueFor(const Expression& unknown) const {
  if (IsEmpty()) return std::nullopt;
  try {
    Expression value = ExpressionOf(begin_, end_);
    if (HasUnknown(value)) return std::nullopt;
    Equation equation{unknown, std::move(value), tokens_[begin_].position};
    equation.leftText = unknown.kind == Expression::Kind::X ? "س" : "ص";
    equation.rightText = WrittenText(text_, tokens_, begin_, end_);
    return equation;
  } catch (const Unreadable&) {
    return std::nullopt;
  }
}

Expression ClauseParser::ExpressionOf(size_t begin, size_t end) const {
  return ParseExpression(tokens_, begin, end, numbers_);
}

Statement ClauseParser::SetOf(size_t begin, size_t end) const {
  Statement statement;
  if (begin == end) {
    statement.kind = Statement::Kind::EmptySet;
    return statement;
  }
  statement.kind = Statement::Kind::Set;
  size_t from = begin;
  auto commas = OutermostCommas(tokens_, begin, end);
  // The end counts as one more comma, so the loop also reads the last value.
  commas.push_back(end);
  for (size_t comma : commas) {
    // Two commas in a row, or one at either end of the braces, leave an element with nothing in
    // it.
    if (comma == from) throw Unreadable{tokens_[std::min(comma, end_ - 1)].position};
    std::vector<Expression> element;
    if (IsPair(tokens_, from, comma)) {
      // IsPair has just proved there is exactly one such comma, so front() has something to
      // return.
      const size_t middle = OutermostCommas(tokens_, from + 1, comma - 1).front();
      element.push_back(ExpressionOf(from + 1, middle));
      element.push_back(ExpressionOf(middle + 1, comma - 1));
    } else {
      element.push_back(ExpressionOf(from, comma));
    }
    // The members of a set must be plain values; an unknown in one makes the line unreadable at
    // that member.
    for (const auto& value : element)
      if (HasUnknown(value)) throw Unreadable{value.position};
    statement.elements.push_back(std::move(element));
    from = comma + 1;
  }
  return statement;
}

bool ClauseParser::StartsAnotherEquation(size_t index, size_t from) const {
  // Past this test both neighbours of the token exist, so reading index - 1 and index + 1 is in
  // range.
  if (index == from || index + 1 >= end_) return false;
  const Token& unknown = tokens_[index];
  const Token& before = tokens_[index - 1];
  if ((unknown.kind != TokenKind::X && unknown.kind != TokenKind::Y) ||
      tokens_[index + 1].kind != TokenKind::Equals ||
      (before.kind != TokenKind::Number && before.kind != TokenKind::CloseBracket) ||
      before.end >= unknown.position)
    return false;
  // The equation so far must already have its "=". In "س=2 ص=1" the ص qualifies, while in "2 س=4"
  // the س does not and stays a factor of the 2.
  for (size_t earlier = from; earlier < index; ++earlier)
    if (tokens_[earlier].kind == TokenKind::Equals) return true;
  return false;
}

Statement ClauseParser::EquationsOf() const {
  Statement statement;
  std::vector<Equation> group;
  // Where each equation ends, and where the next begins.
  std::vector<std::pair<size_t, size_t>> bounds;
  size_t from = begin_;
  for (size_t comma : OutermostCommas(tokens_, begin_, end_)) {
    // Moving `from` to the split makes the next search look for an "=" in the new equation only.
    for (size_t index = from; index < comma; ++index)
      if (StartsAnotherEquation(index, from)) bounds.emplace_back(index, index), from = index;
    // A comma is skipped, so the next equation begins one past it; at a split without a comma both
    // numbers are the same, because the unknown itself belongs to the next equation.
    bounds.emplace_back(comma, comma + 1);
    from = comma + 1;
  }
  for (size_t index = from; index < end_; ++index)
    if (StartsAnotherEquation(index, from)) bounds.emplace_back(index, index), from = index;
  bounds.emplace_back(end_, end_ + 1);
  from = begin_;
  for (const auto& [stop, next] : bounds) {
    std::vector<size_t> sideStarts{from};
    for (size_t index = from; index < stop; ++index)
      if (tokens_[index].kind == TokenKind::Equals) sideStarts.push_back(index + 1);
    // Each part between commas needs an "=" of its own, so "س=2، 3" is unreadable here.
    if (sideStarts.size() < 2) throw Unreadable{tokens_[std::min(from, end_ - 1)].position};
    sideStarts.push_back(stop + 1);
    // "س=6÷2=3" chains two equations.
    for (size_t side = 0; side + 2 < sideStarts.size(); ++side) {
      group.push_back(
          EquationBetween(sideStarts[side], sideStarts[side + 1], sideStarts[side + 2] - 1));
      group.back().continuesChain = side > 0;
    }
    from = next;
  }
  statement.groups.push_back(std::move(group));
  return statement;
}

// `right` must be just after an "=", since the token before it gives both the end of the left side
// and the equation's position.
Equation ClauseParser::EquationBetween(size_t left, size_t right, size_t end) const {
  const size_t equals = right - 1;
  Equation equation{Side(left, equals, equals), Side(right, end, equals), tokens_[equals].position};
  equation.leftText = WrittenText(text_, tokens_, left, equals);
  equation.rightText = WrittenText(text_, tokens_, right, end);
  return equation;
}

Expression ClauseParser::Side(size_t begin, size_t end, size_t equals) const {
  // An empty side has no token to point at, so the error is placed at the "=" beside it.
  if (begin == end) throw Unreadable{tokens_[std::min(equals, tokens_.size() - 1)].position};
  return ExpressionOf(begin, end);
}

}  // namespace zanbar::check::detail
