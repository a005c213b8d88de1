// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/line_parser.h"

#include <algorithm>

#include "check/core/expression_parser.h"
#include "check/core/line_shapes.h"
#include "check/core/line_tokenizer.h"
#include "check/core/reasons.h"

namespace zanbar::check {
namespace {

using detail::ParseExpression;
using detail::Token;
using detail::TokenKind;
using detail::Tokens;
using detail::Unreadable;

// Index of the bracket closing the one at `open`, or end when it is not closed.
size_t ClosingBracket(const Tokens& tokens, size_t open, size_t end, TokenKind opening,
                      TokenKind closing) {
  // Counts just the one kind of bracket it is given. The token at `open` raises the depth to 1,
  // and the index where it falls back to 0 is the match.
  int depth = 0;
  for (size_t index = open; index < end; ++index) {
    if (tokens[index].kind == opening) ++depth;
    if (tokens[index].kind == closing && --depth == 0) return index;
  }
  return end;
}

// The places of the commas outside every bracket between begin and end.
std::vector<size_t> OutermostCommas(const Tokens& tokens, size_t begin, size_t end) {
  std::vector<size_t> commas;
  // Round brackets and braces share one depth. In "(2، 3)، (4، 5)" the commas inside the pairs sit
  // at depth 1, so only the middle one is listed.
  int depth = 0;
  for (size_t index = begin; index < end; ++index) {
    const TokenKind kind = tokens[index].kind;
    if (kind == TokenKind::OpenBracket || kind == TokenKind::OpenBrace) ++depth;
    if (kind == TokenKind::CloseBracket || kind == TokenKind::CloseBrace) --depth;
    if (depth == 0 && kind == TokenKind::Comma) commas.push_back(index);
  }
  return commas;
}

bool IsPair(const Tokens& tokens, size_t begin, size_t end) {
  // The bracket opened first must close at the very end, so "(1)+(2، 3)" is no pair, and "(س+1)"
  // fails for want of a comma. Testing the closing bracket first also keeps a lone "(" from
  // reaching the comma search with a reversed range.
  return end > begin && tokens[begin].kind == TokenKind::OpenBracket &&
         ClosingBracket(tokens, begin, end, TokenKind::OpenBracket, TokenKind::CloseBracket) ==
             end - 1 &&
         OutermostCommas(tokens, begin + 1, end - 1).size() == 1;
}

void AppendUtf8(std::string& text, char32_t character) {
  // Each range adds one byte, with six bits in each byte after the first. The letter س, U+0633,
  // gives 0xC0 | 0x18 = 0xD8 and then 0x80 | 0x33 = 0xB3.
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// The tokens from begin up to end as the pupil wrote them.
std::string WrittenText(const std::u32string& text, const Tokens& tokens, size_t begin,
                        size_t end) {
  std::string written;
  if (begin >= end) return written;
  // Token positions count from 1 and `end` is one past the token's last character, so both drop by
  // 1 to index the text. Copying from the text and not from the tokens keeps the pupil's own
  // spelling; only spaces are left out.
  const auto first = static_cast<size_t>(tokens[begin].position - 1);
  const auto last = static_cast<size_t>(tokens[end - 1].end - 1);
  for (size_t index = first; index < last && index < text.size(); ++index)
    if (text[index] != U' ') AppendUtf8(written, text[index]);
  return written;
}

bool HasPlusMinus(const Expression& expression) {
  if (expression.kind == Expression::Kind::PlusMinus) return true;
  return std::any_of(expression.operands.begin(), expression.operands.end(), HasPlusMinus);
}

// The expression with every "±" read as the one sign: + for sign 1, − for sign −1.
Expression WithSign(const Expression& expression, int sign) {
  Expression signed_copy = expression;
  // The operands are rewritten first, all with the same sign, so an expression with two "±" has
  // two readings and not four.
  for (auto& operand : signed_copy.operands) operand = WithSign(operand, sign);
  if (expression.kind != Expression::Kind::PlusMinus) return signed_copy;
  // Two operands make it "a ± b", which becomes a sum or a difference. With one operand it is a
  // prefix: plus leaves the operand alone and minus negates it.
  if (signed_copy.operands.size() == 2) {
    signed_copy.kind = sign > 0 ? Expression::Kind::Add : Expression::Kind::Subtract;
    return signed_copy;
  }
  if (sign > 0) return signed_copy.operands.front();
  signed_copy.kind = Expression::Kind::Negate;
  return signed_copy;
}

// "س=2، س=3", "س1=2، س2=3": the values of one unknown, each a root of its own.
bool ListsRoots(const std::vector<Equation>& group) {
  // A single equation is no list. For "س=2، ص=3" the unknowns differ, so the equations stay
  // together in one group as a solution for both.
  if (group.size() < 2) return false;
  std::optional<Unknown> unknown;
  for (const auto& equation : group) {
    if (!detail::SolvedValue(equation)) return false;
    const Unknown solved = detail::SolvedUnknown(equation);
    if (unknown && *unknown != solved) return false;
    unknown = solved;
  }
  return true;
}

// Each group holding a "±" becomes two, one for each sign; listed roots become groups.
void SplitAlternatives(Statement& statement) {
  std::vector<std::vector<Equation>> groups;
  for (auto& group : statement.groups) {
    const bool plusMinus = std::any_of(group.begin(), group.end(), [](const Equation& equation) {
      return HasPlusMinus(equation.left) || HasPlusMinus(equation.right);
    });
    std::vector<std::vector<Equation>> split;
    if (plusMinus) {
      // Plus comes first, so "س=±3" gives the group س=3 and then س=-3. Each sign works on its own
      // copy, and one sign runs through all the equations of the group.
      for (int sign : {1, -1}) {
        std::vector<Equation> signedGroup = group;
        for (auto& equation : signedGroup) {
          equation.left = WithSign(equation.left, sign);
          equation.right = WithSign(equation.right, sign);
        }
        split.push_back(std::move(signedGroup));
      }
    } else {
      split.push_back(std::move(group));
    }
    for (auto& one : split) {
      // Checked after the signs are settled, because a group that held a "±" must be tested once
      // for each reading.
      if (ListsRoots(one)) {
        for (auto& equation : one) groups.push_back({std::move(equation)});
      } else {
        groups.push_back(std::move(one));
      }
    }
  }
  statement.groups = std::move(groups);
  std::vector<std::vector<Expression>> elements;
  for (auto& element : statement.elements) {
    const bool plusMinus = std::any_of(element.begin(), element.end(), HasPlusMinus);
    if (!plusMinus) {
      elements.push_back(std::move(element));
      continue;
    }
    // A pair takes one sign throughout: (±1، ±2) becomes (1، 2) and (-1، -2), without the crossed
    // pairs.
    for (int sign : {1, -1}) {
      std::vector<Expression> signedElement;
      signedElement.reserve(element.size());
      for (const auto& value : element) signedElement.push_back(WithSign(value, sign));
      elements.push_back(std::move(signedElement));
    }
  }
  statement.elements = std::move(elements);
}

// The signs and numbers between two words.
class ClauseParser {
 public:
  ClauseParser(const std::u32string& text, const Tokens& tokens, size_t begin, size_t end,
               const std::vector<WrittenNumber>& numbers)
      : text_(text), tokens_(tokens), begin_(begin), end_(end), numbers_(numbers) {
    // "س=2، ومنها": a comma before the words ends nothing.
    while (end_ > begin_ && tokens_[end_ - 1].kind == TokenKind::Comma) --end_;
  }

  // True for a clause of nothing but commas, since the constructor has trimmed them all away.
  bool IsEmpty() const { return begin_ == end_; }

  bool IsMath() const {
    // An "=" or a "{" anywhere is enough, and so is a bare pair. A clause of numbers alone, like
    // the 2 in "على2", is not math and Parse skips it.
    for (size_t index = begin_; index < end_; ++index)
      if (tokens_[index].kind == TokenKind::Equals || tokens_[index].kind == TokenKind::OpenBrace)
        return true;
    return IsPair(tokens_, begin_, end_);
  }

  // Reads the first token without a check, so IsEmpty must be ruled out first.
  bool StartsWithEquals() const { return tokens_[begin_].kind == TokenKind::Equals; }

  // afterSolutionSet: the clause follows the words "مجموعة الحل", so "= 3، 2" lists values.
  Statement Parse(bool afterSolutionSet) const {
    size_t begin = begin_;
    const bool hasBrace = std::any_of(
        tokens_.begin() + static_cast<long>(begin_), tokens_.begin() + static_cast<long>(end_),
        [](const Token& token) { return token.kind == TokenKind::OpenBrace; });
    Statement statement;
    if (hasBrace || IsPair(tokens_, begin, end_) ||
        (afterSolutionSet && tokens_[begin].kind == TokenKind::Equals)) {
      // In "= {2، 3}" the sign only introduces the set and is no part of it.
      if (tokens_[begin].kind == TokenKind::Equals) ++begin;
      if (begin < end_ && tokens_[begin].kind == TokenKind::OpenBrace) {
        const size_t close =
            ClosingBracket(tokens_, begin, end_, TokenKind::OpenBrace, TokenKind::CloseBrace);
        // The brace that closes the set must be the clause's last token. Otherwise the error
        // points at the first token after it, or at the last token when the brace is never closed.
        if (close != end_ - 1)
          throw Unreadable{close < end_ ? tokens_[close + 1].position : tokens_[end_ - 1].position};
        statement = SetOf(begin + 1, close);
      } else {
        // Without braces the whole rest is the list: "= 3، 2" has two elements, while "(2، 3)" is
        // one element that is a pair.
        statement = SetOf(begin, end_);
      }
    } else {
      statement = EquationsOf();
    }
    SplitAlternatives(statement);
    return statement;
  }

  // "المميز = 25 - 24 = 1": the value after the name, and the chain it starts.
  Statement Named(std::string name) const {
    Statement statement;
    statement.kind = Statement::Kind::Named;
    statement.name = std::move(name);
    // "الطرف الأيمن = 7 = الطرف الأيسر": the name after the last "=" is no side.
    const size_t stop =
        end_ > begin_ + 1 && tokens_[end_ - 1].kind == TokenKind::Equals ? end_ - 1 : end_;
    // The clause starts with "=", so the first side begins one token later. Every start lies just
    // after an "=", and the closing stop + 1 keeps that pattern, so each side ends at the next
    // start minus 1.
    std::vector<size_t> sideStarts{begin_ + 1};
    for (size_t index = begin_ + 1; index < stop; ++index)
      if (tokens_[index].kind == TokenKind::Equals) sideStarts.push_back(index + 1);
    sideStarts.push_back(stop + 1);
    statement.elements.push_back({Side(sideStarts[0], sideStarts[1] - 1, begin_)});
    std::vector<Equation> chain;
    // For "= 25 - 24 = 1" there are three entries and one equation, 25-24 = 1. A single value
    // gives two entries and no chain.
    for (size_t side = 0; side + 2 < sideStarts.size(); ++side) {
      chain.push_back(
          EquationBetween(sideStarts[side], sideStarts[side + 1], sideStarts[side + 2] - 1));
      chain.back().continuesChain = side > 0;
    }
    if (!chain.empty()) statement.groups.push_back(std::move(chain));
    SplitAlternatives(statement);
    return statement;
  }

 private:
  Expression ExpressionOf(size_t begin, size_t end) const {
    return ParseExpression(tokens_, begin, end, numbers_);
  }

  Statement SetOf(size_t begin, size_t end) const {
    Statement statement;
    // Reached for "{}", whose braces the caller has already taken off.
    if (begin == end) {
      statement.kind = Statement::Kind::EmptySet;
      return statement;
    }
    statement.kind = Statement::Kind::Set;
    size_t from = begin;
    auto commas = OutermostCommas(tokens_, begin, end);
    // The end acts as one more comma, so the last element is read by the same loop as the others.
    commas.push_back(end);
    for (size_t comma : commas) {
      // Two commas in a row, or one at the edge of the set, leave an element with no tokens. The
      // min keeps the index on a token of this clause.
      if (comma == from) throw Unreadable{tokens_[std::min(comma, end_ - 1)].position};
      std::vector<Expression> element;
      if (IsPair(tokens_, from, comma)) {
        // IsPair has just confirmed exactly one outermost comma, so front() exists.
        const size_t middle = OutermostCommas(tokens_, from + 1, comma - 1).front();
        element.push_back(ExpressionOf(from + 1, middle));
        element.push_back(ExpressionOf(middle + 1, comma - 1));
      } else {
        element.push_back(ExpressionOf(from, comma));
      }
      // Elements are values: an element holding an unknown is unreadable at its own position.
      for (const auto& value : element)
        if (HasUnknown(value)) throw Unreadable{value.position};
      statement.elements.push_back(std::move(element));
      from = comma + 1;
    }
    return statement;
  }

  // "س=2 ص=1": an unknown and "=" after a number, set apart by a space, start an equation of
  // their own.
  bool StartsAnotherEquation(size_t index, size_t from) const {
    // The first token of an equation cannot start another one, and ruling it out also makes index
    // - 1 valid below.
    if (index == from || index + 1 >= end_) return false;
    const Token& unknown = tokens_[index];
    const Token& before = tokens_[index - 1];
    if ((unknown.kind != TokenKind::X && unknown.kind != TokenKind::Y) ||
        tokens_[index + 1].kind != TokenKind::Equals ||
        (before.kind != TokenKind::Number && before.kind != TokenKind::CloseBracket) ||
        before.end >= unknown.position)
      return false;
    // An earlier "=" is required, so "2 س=4" stays one equation with the product 2·س. In "س=2 ص=1"
    // the first "=" has been seen when ص comes up, and a new equation begins there.
    for (size_t earlier = from; earlier < index; ++earlier)
      if (tokens_[earlier].kind == TokenKind::Equals) return true;
    return false;
  }

  Statement EquationsOf() const {
    Statement statement;
    std::vector<Equation> group;
    // Where each equation ends, and where the next begins.
    std::vector<std::pair<size_t, size_t>> bounds;
    size_t from = begin_;
    for (size_t comma : OutermostCommas(tokens_, begin_, end_)) {
      // After a split `from` moves to the unknown, so the search for an earlier "=" starts afresh
      // for the next equation.
      for (size_t index = from; index < comma; ++index)
        if (StartsAnotherEquation(index, from)) bounds.emplace_back(index, index), from = index;
      // A comma belongs to neither side, so the next equation starts after it. At a split by a
      // space the end and the next start are the same token.
      bounds.emplace_back(comma, comma + 1);
      from = comma + 1;
    }
    for (size_t index = from; index < end_; ++index)
      if (StartsAnotherEquation(index, from)) bounds.emplace_back(index, index), from = index;
    // Closes the last equation. For "س=2 ص=1", tokens 0 to 5, the bounds are (3, 3) and (6, 7).
    bounds.emplace_back(end_, end_ + 1);
    from = begin_;
    for (const auto& [stop, next] : bounds) {
      std::vector<size_t> sideStarts{from};
      for (size_t index = from; index < stop; ++index)
        if (tokens_[index].kind == TokenKind::Equals) sideStarts.push_back(index + 1);
      // One start means there was no "=" at all between these bounds, so the piece is not an
      // equation.
      if (sideStarts.size() < 2) throw Unreadable{tokens_[std::min(from, end_ - 1)].position};
      sideStarts.push_back(stop + 1);
      // "س=6÷2=3" chains two equations.
      for (size_t side = 0; side + 2 < sideStarts.size(); ++side) {
        // Neighbouring sides are paired: "س=6÷2=3" gives س=6÷2 and 6÷2=3, the second marked as
        // continuing the chain. The middle side is parsed for both.
        group.push_back(
            EquationBetween(sideStarts[side], sideStarts[side + 1], sideStarts[side + 2] - 1));
        group.back().continuesChain = side > 0;
      }
      from = next;
    }
    // All the clause's equations go into one group, to hold together. SplitAlternatives then
    // separates those that list roots of one unknown.
    statement.groups.push_back(std::move(group));
    return statement;
  }

  // The equation whose left side starts at `left`, its right side at `right` (just after
  // "="), ending at `end`.
  Equation EquationBetween(size_t left, size_t right, size_t end) const {
    const size_t equals = right - 1;
    Equation equation{Side(left, equals, equals), Side(right, end, equals),
                      tokens_[equals].position};
    equation.leftText = WrittenText(text_, tokens_, left, equals);
    equation.rightText = WrittenText(text_, tokens_, right, end);
    return equation;
  }

  Expression Side(size_t begin, size_t end, size_t equals) const {
    // An empty side has no token of its own to point at, so the error goes to the "=" beside it.
    if (begin == end) throw Unreadable{tokens_[std::min(equals, tokens_.size() - 1)].position};
    return ExpressionOf(begin, end);
  }

  const std::u32string& text_;
  const Tokens& tokens_;
  size_t begin_, end_;
  const std::vector<WrittenNumber>& numbers_;
};

bool IsAssumptionWord(const std::u32string& word) {
  // Whole words are compared, so a form with a joined و, such as "وبفرض", needs an entry of its
  // own.
  return word == U"بفرض" || word == U"نفرض" || word == U"افرض" || word == U"لنفرض" ||
         word == U"فرض" || word == U"فرضا" || word == U"وبفرض" || word == U"ونفرض" ||
         word == U"لتكن" || word == U"ليكن" || word == U"عندما" || word == U"بوضع" ||
         word == U"كانت" || word == U"كان";
}

bool AssumesAValue(const std::vector<std::u32string>& words) {
  if (std::any_of(words.begin(), words.end(), IsAssumptionWord)) return true;
  // "بالتعويض عن س=2", unlike "بالتعويض في (1)", puts a value in.
  for (size_t index = 0; index + 1 < words.size(); ++index)
    if ((words[index] == U"بالتعويض" || words[index] == U"وبالتعويض") && words[index + 1] == U"عن")
      return true;
  return false;
}

bool EndsWith(const std::vector<std::u32string>& words,
              std::initializer_list<std::u32string_view> phrase) {
  // The length test must come before stepping back from the end. Words before the phrase are
  // ignored, so it may close a longer sentence.
  if (words.size() < phrase.size()) return false;
  auto word = words.end() - static_cast<long>(phrase.size());
  for (auto phraseWord : phrase)
    if (*word++ != phraseWord) return false;
  return true;
}

// A sentence that gives the answer in words.
std::optional<Statement::Kind> AnswerPhrase(const std::vector<std::u32string>& words) {
  // Matched letter for letter, in a spelling with ه where ordinary writing has ة; a new phrase has
  // to follow that spelling.
  if (EndsWith(words, {U"مجموعه", U"خاليه"}) || EndsWith(words, {U"لا", U"يوجد", U"حل"}) ||
      EndsWith(words, {U"لا", U"يوجد", U"حلول"}) || EndsWith(words, {U"لا", U"توجد", U"حلول"}) ||
      EndsWith(words, {U"ليس", U"لها", U"حل"}) || EndsWith(words, {U"ليس", U"لها", U"حلول"}) ||
      EndsWith(words, {U"الحل", U"خاليه"}))
    return Statement::Kind::EmptySet;
  if (EndsWith(words, {U"مجموعه", U"غير", U"منتهيه"})) return Statement::Kind::Endless;
  return std::nullopt;
}

// Letters that are words of their own, and the coefficients' names أ, ب, ج.
bool IsNameLetter(const std::u32string& word) {
  return word == U"و" || word == U"ف" || word == U"ا" || word == U"ب" || word == U"ج" ||
         word == U"Δ";
}

// A lone letter glued to the signs, or named before "=", stands where an unknown should: "ع=2".
bool IsStrayLetter(const Tokens& tokens, size_t index) {
  const Token& word = tokens[index];
  if (word.kind != TokenKind::Word || word.word.size() != 1 || IsNameLetter(word.word))
    return false;
  // Glued means that one token ends exactly where the next begins. A letter between spaces is let
  // through unless "=" follows it.
  const bool gluedBefore = index > 0 && tokens[index - 1].kind != TokenKind::Word &&
                           tokens[index - 1].end == word.position;
  const bool gluedAfter = index + 1 < tokens.size() && tokens[index + 1].kind != TokenKind::Word &&
                          tokens[index + 1].position == word.end;
  const bool beforeEquals =
      index + 1 < tokens.size() && tokens[index + 1].kind == TokenKind::Equals;
  return gluedBefore || gluedAfter || beforeEquals;
}

std::string WordText(const std::u32string& word) {
  std::string text;
  for (char32_t character : word) AppendUtf8(text, character);
  return text;
}

bool IsUnknownToken(const Token& token) {
  return token.kind == TokenKind::X || token.kind == TokenKind::Y;
}

// A whole number written right after an unknown, with no space: "س1", "س2".
bool GluedDigit(const Tokens& tokens, size_t index, const std::vector<WrittenNumber>& numbers,
                int digit) {
  if (index + 1 >= tokens.size() || !IsUnknownToken(tokens[index]) ||
      tokens[index + 1].kind != TokenKind::Number ||
      tokens[index].end != tokens[index + 1].position)
    return false;
  // The whole number must equal the digit, so "س12" does not count as س followed by a 1.
  const WrittenNumber& number = numbers[static_cast<size_t>(tokens[index + 1].number)];
  return number.decimals == 0 && number.value == digit;
}

// "س2 = 3" alone before "=", with no unknown on the other side.
bool AloneBeforeEquals(const Tokens& tokens, size_t index) {
  const bool setApart = index == 0 || tokens[index - 1].kind == TokenKind::Comma ||
                        tokens[index - 1].kind == TokenKind::Word;
  if (!setApart || index + 2 >= tokens.size() || tokens[index + 2].kind != TokenKind::Equals)
    return false;
  // Looks through the right side only, up to the next comma, word or "=". "س2 = 3" qualifies, but
  // "س2 = 3س" has an unknown there and remains a square.
  for (size_t after = index + 3; after < tokens.size(); ++after) {
    const TokenKind kind = tokens[after].kind;
    if (kind == TokenKind::Comma || kind == TokenKind::Word || kind == TokenKind::Equals) break;
    if (IsUnknownToken(tokens[after])) return false;
  }
  return true;
}

// The program writes x² as "س2"; pupils name two roots "س1" and "س2". A 1 glued to an unknown
// is always a name, for no one writes x¹. A 2 is a name only where a first root was named too
// (on this line, or earlier when `rootsNamed`) and it stands alone before "=" with no unknown
// on the other side, as in "س1 = 2 ، س2 = 3"; anywhere else "س2" is x², as in "س2 + 3س = 0".
void ReadRootNames(Tokens& tokens, const std::vector<WrittenNumber>& numbers, bool rootsNamed) {
  bool firstNamed = rootsNamed;
  // Names with a 1 are settled over the whole line before any 2 is looked at, so "س2 = 3 ، س1 = 2"
  // is read the same way as the usual order.
  for (size_t index = 0; index < tokens.size(); ++index) {
    if (GluedDigit(tokens, index, numbers, 1)) {
      tokens[index].subscript = 1;
      // The unknown takes over the digit's place in the text, so WrittenText still copies "س1" and
      // tests for glued neighbours still hold. Only the token goes: the number stays in the list,
      // because the other tokens refer to it by index.
      tokens[index].end = tokens[index + 1].end;
      tokens.erase(tokens.begin() + static_cast<long>(index) + 1);
    }
    firstNamed = firstNamed || tokens[index].subscript == 1;
  }
  if (!firstNamed) return;
  for (size_t index = 0; index < tokens.size(); ++index) {
    if (!GluedDigit(tokens, index, numbers, 2) || !AloneBeforeEquals(tokens, index)) continue;
    tokens[index].subscript = 2;
    tokens[index].end = tokens[index + 1].end;
    tokens.erase(tokens.begin() + static_cast<long>(index) + 1);
  }
}

Branch BranchOf(const Tokens& tokens, const ParsedLine& line) {
  bool first = false, second = false;
  for (const auto& token : tokens) {
    first = first || token.subscript == 1;
    second = second || token.subscript == 2;
  }
  // Exactly one of the two names decides the branch. With both on the line, or neither, the
  // decision falls to the opening word.
  if (first != second) return first ? Branch::Opens : Branch::Continues;
  // "إما س-2=0 ومنها س=2": one root, however many steps to it.
  const bool oneGroup =
      !line.statements.empty() &&
      std::all_of(line.statements.begin(), line.statements.end(), [](const Statement& statement) {
        return statement.kind == Statement::Kind::Equations && statement.groups.size() == 1;
      });
  // Two alternatives in one statement, as in "س=2 أو س=3", already hold both roots, so such a line
  // is no branch.
  if (!oneGroup || tokens.empty() || tokens[0].kind != TokenKind::Word) return Branch::None;
  if (tokens[0].word == U"اما") return Branch::Opens;
  if (tokens[0].word == U"او") return Branch::Continues;
  return Branch::None;
}

// What the words before a value name: "المميز", "Δ", "ب2-4أج", or أ, ب, ج alone.
Statement::Quantity QuantityNamed(const std::vector<std::u32string>& words) {
  auto has = [&](std::u32string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  };
  // The signs and digits of "ب2-4أج" split it into the words ب and اج, which is why the letters
  // are looked for one by one, with ا and ج also accepted apart.
  if (has(U"المميز") || has(U"مميز") || has(U"Δ") ||
      (has(U"ب") && (has(U"اج") || (has(U"ا") && has(U"ج")))))
    return Statement::Quantity::Discriminant;
  // A coefficient must be named by its letter alone; with more words before the value, the
  // quantity is Other.
  if (words.size() != 1) return Statement::Quantity::Other;
  if (words[0] == U"ا") return Statement::Quantity::SquareCoefficient;
  if (words[0] == U"ب") return Statement::Quantity::XCoefficient;
  if (words[0] == U"ج") return Statement::Quantity::Constant;
  return Statement::Quantity::Other;
}

ParsedLine Parse(const std::u32string& text, bool rootsNamed) {
  ParsedLine line;
  Tokens tokens = detail::Tokenize(text, line.numbers);
  // Must run before any clause is parsed, or the expression parser would take the 2 of a root's
  // name for a power and refuse the 1.
  ReadRootNames(tokens, line.numbers, rootsNamed);
  std::vector<std::u32string> words;      // the words since the last clause
  std::vector<std::u32string> allWords;   // every word so far, for the answer phrases
  std::vector<std::u32string> nameWords;  // the words since the last math clause
  size_t nameStart = 0;                   // the first token since the last math clause
  bool joinable = false;                  // the last statement may take "أو ..." or "و ..."
  for (size_t next = 0; next < tokens.size();) {
    if (tokens[next].kind == TokenKind::Word) {
      if (IsStrayLetter(tokens, next))
        throw Unreadable{tokens[next].position, {}, WordText(tokens[next].word)};
      words.push_back(tokens[next].word);
      allWords.push_back(tokens[next].word);
      nameWords.push_back(tokens[next].word);
      // Tested after every word against all the words so far, so a phrase is recognised even when
      // a clause stands between its words.
      if (auto phrase = AnswerPhrase(allWords)) {
        Statement statement;
        statement.kind = *phrase;
        line.statements.push_back(std::move(statement));
        joinable = false;
      }
      ++next;
      continue;
    }
    size_t end = next;
    while (end < tokens.size() && tokens[end].kind != TokenKind::Word) ++end;
    const ClauseParser clause(text, tokens, next, end, line.numbers);
    if (clause.IsEmpty() || !clause.IsMath()) {
      // Numbers among the words: "بالقسمة على2".
      joinable = false;
      // The name collected so far is kept. In "ب2-4أج = 1" the piece "2-4" is skipped here, yet
      // the name still begins at ب when the "=" arrives.
      words.clear();
      next = end;
      continue;
    }
    const bool afterSolutionSet = !words.empty() && words.back() == U"الحل";
    Statement statement;
    // An "=" with something before it gives the value of a name. After "الحل" it introduces the
    // solution set instead, and with nothing before it the clause is parsed like any other.
    if (clause.StartsWithEquals() && nameStart < next && !afterSolutionSet) {
      statement = clause.Named(WrittenText(text, tokens, nameStart, next));
      statement.quantity = QuantityNamed(nameWords);
    } else {
      statement = clause.Parse(afterSolutionSet);
    }
    const bool equations = statement.kind == Statement::Kind::Equations;
    // Only the words since the previous clause count, so an assumption early in the line does not
    // turn later equations into assumptions.
    if (equations && AssumesAValue(words)) statement.kind = Statement::Kind::Assumption;
    Statement* last = line.statements.empty() ? nullptr : &line.statements.back();
    if (joinable && equations && statement.kind == Statement::Kind::Equations &&
        words.size() == 1 && words[0] == U"او") {
      // "أو" offers alternatives, so its groups are added beside the earlier ones. `joinable` is
      // set only after a statement was stored, so `last` is not null here.
      for (auto& group : statement.groups) last->groups.push_back(std::move(group));
    } else if (joinable && equations && words.size() == 1 && words[0] == U"و" &&
               last->groups.size() == 1 && statement.groups.size() == 1) {
      // "و" asks for both, so the equations join the same group. With several groups on either
      // side it would be unclear which one to extend, and the clause becomes a statement of its
      // own.
      for (auto& equation : statement.groups.front())
        last->groups.front().push_back(std::move(equation));
    } else {
      line.statements.push_back(std::move(statement));
    }
    joinable = line.statements.back().kind == Statement::Kind::Equations;
    words.clear();
    nameWords.clear();
    next = end;
    nameStart = end;
  }
  line.namesRoots = std::any_of(tokens.begin(), tokens.end(),
                                [](const Token& token) { return token.subscript == 1; });
  // Comes last because it needs the finished statements, with "أو" already joined, as well as the
  // names on the tokens.
  line.branch = BranchOf(tokens, line);
  return line;
}

// The characters a UTF-8 text starts, however it is cut.
int CharactersIn(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "س+" is three bytes but
  // two characters.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

// The numbers written after "≈" are the pupil's roundings.
void MarkRoundedNumbers(const std::u32string& text, ParsedLine& line) {
  const size_t approximately = text.find(U'\u2248');
  if (approximately == std::u32string::npos) return;
  for (WrittenNumber& number : line.numbers)
    number.rounded = number.position > static_cast<int>(approximately) + 1;
}

}  // namespace

ParsedLine ParseLine(std::string_view line, bool rootsNamed) {
  try {
    // The limit is in bytes and is tested before decoding, so an overlong line costs no parsing.
    // The reported place is in characters, like every other position.
    if (line.size() > kLongestLine)
      throw Unreadable{CharactersIn(line.substr(0, kLongestLine)) + 1, reasons::kLineTooLong};
    const std::u32string text = detail::DecodeUtf8(line);
    ParsedLine parsed = Parse(text, rootsNamed);
    MarkRoundedNumbers(text, parsed);
    return parsed;
  } catch (const Unreadable& unreadable) {
    // Starts from an empty result, so nothing read before the error reaches the caller, only the
    // place and what is known about the cause.
    ParsedLine parsed;
    parsed.unreadableAt = unreadable.position;
    parsed.beyondReading = unreadable.reason;
    parsed.unreadableHint = unreadable.hint;
    return parsed;
  }
}

}  // namespace zanbar::check
