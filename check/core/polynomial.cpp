// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/polynomial.h"

#include <algorithm>

namespace zanbar::check {
namespace {

// Holds a polynomial as a map from power pairs to coefficients that are never zero. The arithmetic
// and Substitute build their results through Add, which merges like terms and drops those that
// cancel. Equal polynomials therefore have equal maps, and the tests for zero, for a constant and
// for the degree can go by the keys alone. A new operation that wrote to the map without Add would
// break them.
std::pair<int, int> PowersOf(Unknown unknown) {
  return unknown == Unknown::X ? std::pair{1, 0} : std::pair{0, 1};
}

int PowerOf(Unknown unknown, const std::pair<int, int>& powers) {
  return unknown == Unknown::X ? powers.first : powers.second;
}

}  // namespace

Poly::Poly(const Rational& constant) { Add({0, 0}, constant); }

Poly Poly::Variable(Unknown unknown) {
  Poly variable;
  variable.Add(PowersOf(unknown), 1);
  return variable;
}

// An existing term is left alone by emplace and added to afterwards: 3س and then -3س comes to 0,
// and the term is erased.
void Poly::Add(std::pair<int, int> powers, const Rational& value) {
  if (value == 0) return;
  auto [term, inserted] = terms_.emplace(powers, value);
  if (inserted) return;
  term->second += value;
  if (term->second == 0) terms_.erase(term);
}

Poly Poly::operator+(const Poly& other) const {
  Poly sum = *this;
  for (const auto& [powers, value] : other.terms_) sum.Add(powers, value);
  return sum;
}

Poly Poly::operator-(const Poly& other) const { return *this + (-other); }

Poly Poly::operator-() const { return Scaled(-1); }

Poly Poly::operator*(const Poly& other) const {
  Poly product;
  // Like products meet in Add: (س-2)(س+2) yields 2س and -2س, which cancel and leave س2-4.
  for (const auto& [powers, value] : terms_)
    for (const auto& [otherPowers, otherValue] : other.terms_)
      product.Add({powers.first + otherPowers.first, powers.second + otherPowers.second},
                  value * otherValue);
  return product;
}

Poly Poly::Scaled(const Rational& factor) const {
  Poly scaled;
  for (const auto& [powers, value] : terms_) scaled.Add(powers, value * factor);
  return scaled;
}

bool Poly::IsConstant() const {
  return terms_.empty() || (terms_.size() == 1 && terms_.count({0, 0}));
}

Rational Poly::Constant() const { return Coefficient(0, 0); }

int Poly::Degree(Unknown unknown) const {
  // The zero polynomial has degree 0 here, the same as any other constant.
  int degree = 0;
  for (const auto& [powers, value] : terms_) degree = std::max(degree, PowerOf(unknown, powers));
  return degree;
}

int Poly::TotalDegree() const {
  int degree = 0;
  for (const auto& [powers, value] : terms_)
    degree = std::max(degree, powers.first + powers.second);
  return degree;
}

Rational Poly::Coefficient(int xPower, int yPower) const {
  auto term = terms_.find({xPower, yPower});
  return term == terms_.end() ? Rational(0) : term->second;
}

Poly Poly::Substitute(Unknown unknown, const Rational& value) const {
  Poly result;
  for (const auto& [powers, coefficient] : terms_) {
    Rational factor = 1;
    // Power 0 leaves the factor at 1, so a term without this unknown keeps its coefficient even
    // when the value is 0.
    for (int power = 0; power < PowerOf(unknown, powers); ++power) factor *= value;
    std::pair<int, int> rest = powers;
    (unknown == Unknown::X ? rest.first : rest.second) = 0;
    // Terms that differed only in the replaced power now share a key and are summed: س2+3س at 2
    // gives 4 and 6, so 10.
    result.Add(rest, coefficient * factor);
  }
  return result;
}

Rational Poly::At(const Rational& xValue, const Rational& yValue) const {
  return Substitute(Unknown::X, xValue).Substitute(Unknown::Y, yValue).Constant();
}

OneUnknownPoly Poly::Coefficients(Unknown unknown) const {
  // One slot for each power up to the highest, so a power with no term reads 0: س2-4 fills -4, 0,
  // 1.
  OneUnknownPoly coefficients(static_cast<size_t>(Degree(unknown)) + 1);
  // The other unknown's power is ignored, so it must be gone by now: سص+2س would be summed to 3
  // for power 1.
  for (const auto& [powers, value] : terms_)
    coefficients[static_cast<size_t>(PowerOf(unknown, powers))] += value;
  return Trimmed(coefficients);
}

std::string Poly::Text() const {
  if (terms_.empty()) return "0";
  std::vector<std::pair<std::pair<int, int>, Rational>> ordered(terms_.begin(), terms_.end());
  // The highest degree first; among equal degrees the higher power of س.
  std::sort(ordered.begin(), ordered.end(), [](const auto& first, const auto& second) {
    const int firstDegree = first.first.first + first.first.second,
              secondDegree = second.first.first + second.first.second;
    // No two terms share both powers, so this order is complete and the text is the same on each
    // run.
    return firstDegree != secondDegree ? firstDegree > secondDegree
                                       : first.first.first > second.first.first;
  });
  std::string text;
  for (const auto& [powers, value] : ordered) {
    std::string monomial;
    if (powers.first > 0) monomial += "س" + (powers.first > 1 ? std::to_string(powers.first) : "");
    if (powers.second > 0)
      monomial += "ص" + (powers.second > 1 ? std::to_string(powers.second) : "");
    std::string number = ReasonNumber(abs(value));
    // A coefficient of 1 is left out before a letter, but a constant 1 must still be written.
    if (!monomial.empty() && abs(value) == 1) number.clear();
    // The number was written without its sign, so the sign is added here; a leading plus is left
    // out, as in "س2-س+1".
    if (value < 0) {
      text += "-";
    } else if (!text.empty()) {
      text += "+";
    }
    text += number + monomial;
  }
  return text;
}

}  // namespace zanbar::check
