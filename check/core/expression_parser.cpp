// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/expression_parser.h"

#include <algorithm>

#include "check/core/reasons.h"

namespace zanbar::check::detail {
namespace {

// Brackets and signs nested deeper than this are no pupil's writing; the cap keeps the
// descent's own depth small whatever the line.
constexpr int kDeepestNesting = 40;

// The operands are moved in: a braced list would copy them, the whole left branch each time.
Expression Combined(Expression::Kind kind, int position, Expression left, Expression right) {
  // The -1 says that the node has no entry in the list of written numbers; the position is that of
  // the operator, or of the factor when the multiplication is unwritten.
  Expression combined{kind, -1, position, {}};
  combined.operands.reserve(2);
  combined.operands.push_back(std::move(left));
  combined.operands.push_back(std::move(right));
  return combined;
}

// Searches the whole tree, so a square buried in a sum or under a root is found too.
bool ContainsSquare(const Expression& expression) {
  if (expression.kind == Expression::Kind::Square) return true;
  return std::any_of(expression.operands.begin(), expression.operands.end(), ContainsSquare);
}

// Sum calls Term, Term calls Factor and Factor calls Primary, which goes back to Sum inside a
// bracket; this order gives the operators their precedence. All of them share one cursor that only
// moves forward, so a parser reads its range once.
class ExpressionParser {
 public:
  ExpressionParser(const Tokens& tokens, size_t begin, size_t end,
                   const std::vector<WrittenNumber>& numbers)
      : tokens_(tokens), cursor_(begin), end_(end), numbers_(numbers) {}

  Expression ParseWhole() {
    if (cursor_ >= end_) throw Unreadable{EndPosition()};
    Expression expression = Sum();
    // Sum stops at the first token it cannot use, so anything left over, such as the 3 in "2 3",
    // is an error here.
    if (cursor_ < end_) throw Unreadable{tokens_[cursor_].position};
    return expression;
  }

 private:
  bool At(TokenKind kind) const { return cursor_ < end_ && tokens_[cursor_].kind == kind; }
  // When the range ends before the line does, this is the position of the token that follows it.
  // After the last token it is one past that token's position, and 1 for a line with no tokens.
  int EndPosition() const {
    if (cursor_ < tokens_.size()) return tokens_[cursor_].position;
    return tokens_.empty() ? 1 : tokens_.back().position + 1;
  }

  Expression Sum() {
    Expression left = Term();
    while (At(TokenKind::Plus) || At(TokenKind::Minus) || At(TokenKind::PlusMinus)) {
      const Token& sign = tokens_[cursor_++];
      Expression right = Term();
      const Expression::Kind kind = sign.kind == TokenKind::Plus    ? Expression::Kind::Add
                                    : sign.kind == TokenKind::Minus ? Expression::Kind::Subtract
                                                                    : Expression::Kind::PlusMinus;
      // The result becomes the next left operand, so "5-2-1" is (5-2)-1.
      left = Combined(kind, sign.position, std::move(left), std::move(right));
    }
    return left;
  }

  // A number never multiplies what comes before it unwritten: "2 3" is no product.
  bool StartsImplicitFactor() const {
    return At(TokenKind::X) || At(TokenKind::Y) || At(TokenKind::OpenBracket) ||
           At(TokenKind::Root);
  }

  // Written and unwritten multiplication and division rank equally and are taken from left to
  // right, so "1/2س" is half of س, not 1 over 2س.
  Expression Term() {
    Expression left = Factor();
    for (;;) {
      Expression::Kind kind;
      int position;
      if (At(TokenKind::Times) || At(TokenKind::Divide)) {
        kind = At(TokenKind::Times) ? Expression::Kind::Multiply : Expression::Kind::Divide;
        position = tokens_[cursor_++].position;
      } else if (StartsImplicitFactor()) {
        kind = Expression::Kind::Multiply;  // "2س", "س(س+1)", "(س+1)(س+2)"
        // The cursor stays where it is, since this token is the start of the factor that Factor
        // reads next.
        position = tokens_[cursor_].position;
      } else {
        return left;
      }
      Expression right = Factor();
      left = Combined(kind, position, std::move(left), std::move(right));
    }
  }

  // One level deeper for a sign or a bracket; a sign gone too deep is merely unreadable there,
  // a bracket says the brackets are nested too deeply.
  class Deeper {
   public:
    // Must be made before the cursor passes the sign or bracket, because the error is placed at
    // the current token. Forty levels are allowed and the next one throws. The destructor does not
    // run then, but the exception ends the whole parse, so the raised depth is never used again.
    explicit Deeper(ExpressionParser& parser) : parser_(parser) {
      if (++parser_.depth_ <= kDeepestNesting) return;
      const Token& token = parser_.tokens_[parser_.cursor_];
      throw Unreadable{token.position, token.kind == TokenKind::OpenBracket
                                           ? reasons::kNestedTooDeep
                                           : std::string_view()};
    }
    ~Deeper() { --parser_.depth_; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

   private:
    ExpressionParser& parser_;
  };

  // A sign or root applies to the next factor with its power: "-س²" is -(س²), while "√4س" is
  // (√4)·س. A leading plus counts towards the depth but leaves no node in the tree.
  Expression Factor() {
    if (At(TokenKind::Minus) || At(TokenKind::PlusMinus) || At(TokenKind::Root)) {
      const Deeper deeper(*this);
      const Token& sign = tokens_[cursor_++];
      const Expression::Kind kind = sign.kind == TokenKind::Minus ? Expression::Kind::Negate
                                    : sign.kind == TokenKind::PlusMinus
                                        ? Expression::Kind::PlusMinus
                                        : Expression::Kind::Root;
      // A ± in front of a factor has one operand, and one between two terms has two; the count is
      // what tells them apart.
      Expression prefixed{kind, -1, sign.position, {}};
      prefixed.operands.push_back(Factor());
      return prefixed;
    }
    if (At(TokenKind::Plus)) {
      const Deeper deeper(*this);
      ++cursor_;
      return Factor();
    }
    // Noted before Primary runs, since the tree it returns keeps no trace of the brackets.
    const bool bracket = At(TokenKind::OpenBracket);
    Expression base = Primary();
    if (At(TokenKind::Squared)) return Squared(std::move(base), tokens_[cursor_++].position);
    // A 2 right after an unknown or a bracket squares it: "س2", "(س+1)2".
    const bool unknown = base.kind == Expression::Kind::X || base.kind == Expression::Kind::Y;
    if ((bracket || unknown) && At(TokenKind::Number)) {
      const Token& power = tokens_[cursor_];
      const WrittenNumber& written = numbers_[static_cast<size_t>(power.number)];
      // Any other number here is unreadable, so "س3" is not taken as a product or a power; "س2.0"
      // fails too, by its decimals.
      if (written.value != 2 || written.decimals != 0) throw Unreadable{power.position};
      ++cursor_;
      return Squared(std::move(base), power.position);
    }
    return base;
  }

  static Expression Squared(Expression base, int position) {
    // A square within a square is refused even when no unknown is in it, as in "(3²+1)²".
    if (ContainsSquare(base)) throw Unreadable{position};
    Expression square{Expression::Kind::Square, -1, position, {}};
    square.operands.push_back(std::move(base));
    return square;
  }

  bool IsWholeNumberAt(size_t index) const {
    return index < end_ && tokens_[index].kind == TokenKind::Number &&
           numbers_[static_cast<size_t>(tokens_[index].number)].decimals == 0;
  }

  // "2 1/2": a whole number, a space, and a proper fraction.
  bool AtMixedFraction() const {
    // Called with the cursor already past the whole part. Finding a number two places on also
    // proves that the token between is in range.
    if (!IsWholeNumberAt(cursor_) || !IsWholeNumberAt(cursor_ + 2) ||
        tokens_[cursor_ + 1].kind != TokenKind::Divide)
      return false;
    const Rational& numerator = numbers_[static_cast<size_t>(tokens_[cursor_].number)].value;
    const Rational& denominator = numbers_[static_cast<size_t>(tokens_[cursor_ + 2].number)].value;
    // These bounds also rule out a zero denominator. "2 3/2" is not mixed, and neither is "2
    // 1/2²", where the square would belong to the 2 alone; both then fail at the number after the
    // space.
    return numerator > 0 && numerator < denominator &&
           (cursor_ + 3 >= end_ || tokens_[cursor_ + 3].kind != TokenKind::Squared);
  }

  Expression NumberAt(size_t index) const {
    return Expression{Expression::Kind::Number, tokens_[index].number, tokens_[index].position, {}};
  }

  Expression Primary() {
    if (cursor_ >= end_) throw Unreadable{EndPosition()};
    if (At(TokenKind::OpenBracket)) {
      const Deeper deeper(*this);
      ++cursor_;
      Expression inner = Sum();
      if (!At(TokenKind::CloseBracket)) throw Unreadable{EndPosition()};
      ++cursor_;
      return inner;
    }
    const Token& token = tokens_[cursor_++];
    switch (token.kind) {
      case TokenKind::Number:
        if (token.number >= 0 && numbers_[static_cast<size_t>(token.number)].decimals == 0 &&
            AtMixedFraction()) {
          Expression fraction = Combined(Expression::Kind::Divide, tokens_[cursor_ + 1].position,
                                         NumberAt(cursor_), NumberAt(cursor_ + 2));
          // For "2 1/2" in tokens 0 to 3 the cursor stands at 1, so the fraction is built from
          // tokens 1 and 3. The cursor then moves to 4, and cursor_ - 4 is the whole part again.
          cursor_ += 3;
          return Combined(Expression::Kind::Mixed, token.position, NumberAt(cursor_ - 4),
                          std::move(fraction));
        }
        return NumberAt(cursor_ - 1);
      case TokenKind::X:
        return Expression{Expression::Kind::X, -1, token.position, {}};
      case TokenKind::Y:
        return Expression{Expression::Kind::Y, -1, token.position, {}};
      // An operator or closing bracket where a value should start ends up here, such as the second
      // sign in "2×÷3".
      default:
        throw Unreadable{token.position};
    }
  }

  const Tokens& tokens_;
  size_t cursor_;  // the next token to read
  size_t end_;
  int depth_ = 0;  // the signs and brackets being read, one inside another
  const std::vector<WrittenNumber>& numbers_;
};

}  // namespace

Expression ParseExpression(const Tokens& tokens, size_t begin, size_t end,
                           const std::vector<WrittenNumber>& numbers) {
  return ExpressionParser(tokens, begin, end, numbers).ParseWhole();
}

}  // namespace zanbar::check::detail
