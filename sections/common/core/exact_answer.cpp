// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/core/exact_answer.h"

#include <algorithm>
#include <regex>

#include "entry/core/number_text.h"

namespace zanbar::sections {
namespace {

using check::Rational;

// Works out exact answers in GMP rationals and writes them as text beside the rounded ones.
// ExactBoxes reads the boxes, QuadraticRoots solves from coefficients, and ShownExactly compares a
// shown text with exact values. The set and pair writers pass each number through Written, which
// swaps a leading hyphen for U+2212, while ShownExactly reads the plain hyphen as its minus sign.
constexpr std::string_view kMinus = "\u2212";

// A number as the answer list writes it: the textbook's minus, a fraction as it is.
std::string Written(const Rational& value) {
  std::string text = check::NumberText(value);
  if (!text.empty() && text.front() == '-') text.replace(0, 1, kMinus);
  return text;
}

// The square part of a whole number, when it can be found in a few steps: n = s²·r.
std::optional<std::pair<mpz_class, mpz_class>> SquarePart(const mpz_class& number) {
  // Bounds the trial division. It also sets the limit below: a rest of at most 1000² has no room
  // for the square of a factor above 1000.
  constexpr unsigned long kLargestFactorTried = 1000;
  if (number == 0) return std::pair{mpz_class(0), mpz_class(1)};
  mpz_class square = 1, rest = number;
  for (unsigned long factor = 2; factor <= kLargestFactorTried; ++factor) {
    // The first value returned is s, not s²: 72 loses 4 and then 9, which leaves s = 6 and r = 2.
    // Composite factors do no harm, as the squares of their primes are already divided out.
    const mpz_class both = factor * factor;
    while (mpz_divisible_p(rest.get_mpz_t(), both.get_mpz_t())) rest /= both, square *= factor;
  }
  // Catches a rest of 1 and also the square of one large factor, such as 1009², which the loop
  // does not reach.
  if (mpz_perfect_square_p(rest.get_mpz_t())) {
    mpz_class root;
    mpz_sqrt(root.get_mpz_t(), rest.get_mpz_t());
    return std::pair{square * root, mpz_class(1)};
  }
  // A rest with a square factor above those tried would be written wrongly: left out.
  if (rest > kLargestFactorTried * kLargestFactorTried) return std::nullopt;
  return std::pair{square, rest};
}

}  // namespace

bool ShownExactly(std::string_view shown, std::vector<Rational> values) {
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  const std::string text(shown);
  // Both lists are sorted and stripped of repeats, so order and a double root written twice make
  // no difference. "{0.33}" reads as 33/100 and so differs from 1/3.
  std::vector<Rational> written;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), number);
       match != std::sregex_iterator(); ++match)
    if (const auto value = check::ParseDecimal(match->str())) written.push_back(*value);
  std::sort(written.begin(), written.end());
  written.erase(std::unique(written.begin(), written.end()), written.end());
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return written == values;
}

// Keeps the order given and does not drop repeats; no values give "{}".
std::string ExactSet(std::span<const Rational> values) {
  std::string set;
  for (const Rational& value : values) set += (set.empty() ? "" : " ، ") + Written(value);
  return "{" + set + "}";
}

std::string ExactPair(const Rational& x, const Rational& y) {
  return "(" + Written(x) + " ، " + Written(y) + ")";
}

std::string ExactPairSet(const Rational& x, const Rational& y) {
  return "{" + ExactPair(x, y) + "}";
}

std::optional<ExactRoots> QuadraticRoots(const Rational& a, const Rational& b, const Rational& c) {
  const Rational discriminant = b * b - 4 * a * c;
  // This test must come before the divisions by a below.
  if (a == 0 || discriminant < 0) return std::nullopt;
  const Rational middle = -b / (2 * a);
  // √(p/q) = √(p·q)/q.
  const mpz_class inside = discriminant.get_num() * discriminant.get_den();
  const auto part = SquarePart(inside);
  // No result can therefore also mean that real roots exist but their radical could not be reduced
  // with certainty.
  if (!part) return std::nullopt;
  const auto [square, rest] = *part;
  // The size of a, not its sign, keeps the spread from going below 0, so the plus root comes first
  // and is the larger.
  Rational spread = Rational(square) / discriminant.get_den() / (2 * abs(a));
  spread.canonicalize();
  ExactRoots roots;
  // No radical is left. A discriminant of 0 arrives here with a spread of 0, and the second, equal
  // root is dropped.
  if (rest == 1) {
    roots.rational = true;
    roots.values = {middle + spread, middle - spread};
    if (spread == 0) roots.values.pop_back();
    roots.text = ExactSet(roots.values);
    return roots;
  }
  // (m·d ± s·d√r)/d over the smallest d that makes both whole.
  mpz_class denominator;
  // For x² − 5x + 3 the middle is 5/2 and the spread 1/2, so the denominator is 2, whole is 5 and
  // times is 1.
  mpz_lcm(denominator.get_mpz_t(), middle.get_den().get_mpz_t(), spread.get_den().get_mpz_t());
  const mpz_class whole = Rational(middle * denominator).get_num();
  const mpz_class times = Rational(spread * denominator).get_num();
  const std::string root = (times == 1 ? "" : times.get_str()) + "√" + rest.get_str();
  const auto one = [&](bool plus) {
    // A middle of 0 is not written: x² − 2 gives "√2" and "−√2".
    std::string top = whole == 0 ? (plus ? "" : std::string(kMinus)) + root
                                 : Written(Rational(whole)) +
                                       (plus ? " + " : " " + std::string(kMinus) + " ") + root;
    return denominator == 1 ? top : "(" + top + ")/" + denominator.get_str();
  };
  roots.text = "{" + one(true) + " ، " + one(false) + "}";
  return roots;
}

std::optional<std::vector<Rational>> ExactBoxes(std::span<const std::string> boxes) {
  std::vector<Rational> values;
  // One box that raises NumberError voids the whole list, so the values keep matching the boxes by
  // position.
  try {
    for (const std::string& box : boxes) values.push_back(check::BoxValue(box));
  } catch (const entry::NumberError&) {
    return std::nullopt;
  }
  return values;
}

}  // namespace zanbar::sections
