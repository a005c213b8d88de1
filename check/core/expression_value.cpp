// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/expression_value.h"

#include "check/core/reasons.h"

namespace zanbar::check::detail {
namespace {

// Beyond this a line is no step of solving a linear or quadratic equation.
constexpr int kHighestDegree = 6;

Poly CombinedValue(Expression::Kind kind, const Poly& left, const Poly& right) {
  switch (kind) {
    case Expression::Kind::Add:
      return left + right;
    case Expression::Kind::Subtract:
      return left - right;
    case Expression::Kind::Multiply: {
      Poly product = left * right;
      // Tested on the finished product, so a factor's own degree does not matter by itself: degree
      // 3 times degree 3 passes, 3 times 4 fails.
      if (product.TotalDegree() > kHighestDegree) throw Failure{std::string(reasons::kTooHigh)};
      return product;
    }
    default:
      // Division is what reaches this case, since PolyOf deals with the remaining kinds itself.
      // The constant test must come first for Constant() to be the whole divisor, and the zero
      // test before the reciprocal, because GMP cannot divide by zero.
      if (!right.IsConstant()) throw Failure{std::string(reasons::kDivideByUnknown)};
      if (right.IsZero()) throw Failure{std::string(reasons::kDivideByZero)};
      return left.Scaled(1 / right.Constant());
  }
}

Poly RootOf(const Poly& radicand) {
  if (!radicand.IsConstant()) throw Failure{std::string(reasons::kRootOfUnknown)};
  const Rational value = radicand.Constant();
  if (value < 0) throw Failure{std::string(reasons::kNegativeRoot)};
  const mpz_class &numerator = value.get_num(), &denominator = value.get_den();
  // A fraction in lowest terms has a rational root exactly when both its parts are perfect
  // squares: 9/4 gives 3/2, while 2 throws Irrational. The two roots share no factor either, so
  // the result needs no reducing.
  if (!mpz_perfect_square_p(numerator.get_mpz_t()) ||
      !mpz_perfect_square_p(denominator.get_mpz_t()))
    throw Irrational{};
  return Poly(Rational(sqrt(numerator), sqrt(denominator)));
}

}  // namespace

std::string_view LetterOf(Unknown unknown) { return unknown == Unknown::X ? "س" : "ص"; }

Unknown TheOtherUnknown(Unknown unknown) { return unknown == Unknown::X ? Unknown::Y : Unknown::X; }

Poly PolyOf(const Expression& expression, const NumberValues& values) {
  switch (expression.kind) {
    case Expression::Kind::Number:
      // The node holds an index, so `values` must have an entry for each number of the line, in
      // the line's order.
      return Poly(values[static_cast<size_t>(expression.number)]);
    case Expression::Kind::X:
      return Poly::Variable(Unknown::X);
    case Expression::Kind::Y:
      return Poly::Variable(Unknown::Y);
    case Expression::Kind::Negate:
      return -PolyOf(expression.operands[0], values);
    case Expression::Kind::Square: {
      const Poly base = PolyOf(expression.operands[0], values);
      return base * base;
    }
    case Expression::Kind::Root:
      return RootOf(PolyOf(expression.operands[0], values));
    case Expression::Kind::PlusMinus:  // each sign is read as a line of its own first
      throw Failure{std::string(reasons::kNotFollowing)};
    case Expression::Kind::Mixed:
      // A mixed number is a sum: "2 1/2" is 2 + 1/2 = 5/2.
      return PolyOf(expression.operands[0], values) + PolyOf(expression.operands[1], values);
    default: {
      // The left operand is worked out first, so when both sides fail, the left one's reason is
      // the one reported.
      const Poly left = PolyOf(expression.operands[0], values);
      const Poly right = PolyOf(expression.operands[1], values);
      return CombinedValue(expression.kind, left, right);
    }
  }
}

NumberValues WrittenValues(const ParsedLine& line) {
  NumberValues values;
  // Keeps the order of line.numbers, because the expressions find their values by index.
  for (const auto& number : line.numbers) values.push_back(number.value);
  return values;
}

Poly WithKnownValues(Poly poly, const KnownValues& known) {
  for (const auto& [unknown, value] : known) poly = poly.Substitute(unknown, value);
  return poly;
}

}  // namespace zanbar::check::detail
