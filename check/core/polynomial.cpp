#include "check/core/polynomial.h"

#include <algorithm>
#include <cmath>

namespace zanbar::check {
namespace {

std::pair<int, int> PowerOf(Unknown unknown) {
  return unknown == Unknown::X ? std::pair{1, 0} : std::pair{0, 1};
}

int SignOf(const Rational& value) { return sgn(value); }

UPoly Derivative(const UPoly& p) {
  UPoly d;
  for (size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * static_cast<long>(i));
  return Trimmed(d);
}

UPoly Remainder(UPoly a, const UPoly& b) {
  a = Trimmed(std::move(a));
  const int db = Degree(b);
  while (Degree(a) >= db) {
    const int shift = Degree(a) - db;
    const Rational factor = a.back() / b.back();
    for (int i = 0; i <= db; ++i)
      a[static_cast<size_t>(i) + static_cast<size_t>(shift)] -= factor * b[static_cast<size_t>(i)];
    a = Trimmed(std::move(a));
    if (a.empty()) break;
  }
  return a;
}

UPoly SquareFree(const UPoly& p) { return Quotient(p, Gcd(p, Derivative(p))); }

std::vector<UPoly> SturmSequence(const UPoly& p) {
  std::vector<UPoly> sequence{p, Derivative(p)};
  while (Degree(sequence.back()) > 0) {
    UPoly next = Remainder(sequence[sequence.size() - 2], sequence.back());
    if (next.empty()) break;
    for (auto& c : next) c = -c;
    sequence.push_back(std::move(next));
  }
  return sequence;
}

int SignChanges(const std::vector<UPoly>& sequence, const Rational& x) {
  int changes = 0, last = 0;
  for (const auto& p : sequence) {
    const int sign = SignOf(Evaluate(p, x));
    if (sign == 0) continue;
    if (last != 0 && sign != last) ++changes;
    last = sign;
  }
  return changes;
}

Rational RootBound(const UPoly& p) {
  Rational largest = 0;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    largest = std::max(largest, Rational(abs(p[i] / p.back())));
  return largest + 1;
}

}  // namespace

Poly::Poly(const Rational& constant) { Add({0, 0}, constant); }

Poly Poly::Variable(Unknown unknown) {
  Poly p;
  p.Add(PowerOf(unknown), 1);
  return p;
}

void Poly::Add(std::pair<int, int> power, const Rational& value) {
  if (value == 0) return;
  auto [it, inserted] = terms_.emplace(power, value);
  if (inserted) return;
  it->second += value;
  if (it->second == 0) terms_.erase(it);
}

Poly Poly::operator+(const Poly& other) const {
  Poly sum = *this;
  for (const auto& [power, value] : other.terms_) sum.Add(power, value);
  return sum;
}

Poly Poly::operator-(const Poly& other) const { return *this + (-other); }

Poly Poly::operator-() const { return Scaled(-1); }

Poly Poly::operator*(const Poly& other) const {
  Poly product;
  for (const auto& [p, a] : terms_)
    for (const auto& [q, b] : other.terms_)
      product.Add({p.first + q.first, p.second + q.second}, a * b);
  return product;
}

Poly Poly::Scaled(const Rational& factor) const {
  Poly scaled;
  for (const auto& [power, value] : terms_) scaled.Add(power, value * factor);
  return scaled;
}

bool Poly::IsConstant() const {
  return terms_.empty() || (terms_.size() == 1 && terms_.count({0, 0}));
}

Rational Poly::Constant() const { return Coefficient(0, 0); }

int Poly::Degree(Unknown unknown) const {
  int degree = 0;
  for (const auto& [power, value] : terms_)
    degree = std::max(degree, unknown == Unknown::X ? power.first : power.second);
  return degree;
}

int Poly::TotalDegree() const {
  int degree = 0;
  for (const auto& [power, value] : terms_) degree = std::max(degree, power.first + power.second);
  return degree;
}

Rational Poly::Coefficient(int xPower, int yPower) const {
  auto it = terms_.find({xPower, yPower});
  return it == terms_.end() ? Rational(0) : it->second;
}

Poly Poly::Substitute(Unknown unknown, const Rational& value) const {
  Poly result;
  for (const auto& [power, coefficient] : terms_) {
    const int exponent = unknown == Unknown::X ? power.first : power.second;
    Rational factor = 1;
    for (int i = 0; i < exponent; ++i) factor *= value;
    std::pair<int, int> rest = power;
    (unknown == Unknown::X ? rest.first : rest.second) = 0;
    result.Add(rest, coefficient * factor);
  }
  return result;
}

Rational Poly::At(const Rational& x, const Rational& y) const {
  return Substitute(Unknown::X, x).Substitute(Unknown::Y, y).Constant();
}

std::vector<Rational> Poly::Coefficients(Unknown unknown) const {
  UPoly coefficients(static_cast<size_t>(Degree(unknown)) + 1);
  for (const auto& [power, value] : terms_)
    coefficients[static_cast<size_t>(unknown == Unknown::X ? power.first : power.second)] += value;
  return Trimmed(coefficients);
}

std::string Poly::Text() const {
  if (terms_.empty()) return "0";
  std::vector<std::pair<std::pair<int, int>, Rational>> ordered(terms_.begin(), terms_.end());
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    const int da = a.first.first + a.first.second, db = b.first.first + b.first.second;
    return da != db ? da > db : a.first.first > b.first.first;
  });
  std::string text;
  for (const auto& [power, value] : ordered) {
    std::string monomial;
    if (power.first > 0) monomial += "س" + (power.first > 1 ? std::to_string(power.first) : "");
    if (power.second > 0) monomial += "ص" + (power.second > 1 ? std::to_string(power.second) : "");
    std::string number = NumberText(abs(value));
    if (!monomial.empty() && abs(value) == 1) number.clear();
    if (value < 0) {
      text += "-";
    } else if (!text.empty()) {
      text += "+";
    }
    text += number + monomial;
  }
  return text;
}

UPoly Trimmed(UPoly p) {
  while (!p.empty() && p.back() == 0) p.pop_back();
  return p;
}

int Degree(const UPoly& p) { return static_cast<int>(p.size()) - 1; }

Rational Evaluate(const UPoly& p, const Rational& x) {
  Rational value = 0;
  for (auto it = p.rbegin(); it != p.rend(); ++it) value = value * x + *it;
  return value;
}

UPoly Multiply(const UPoly& a, const UPoly& b) {
  if (a.empty() || b.empty()) return {};
  UPoly product(a.size() + b.size() - 1);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  return Trimmed(product);
}

UPoly Gcd(UPoly a, UPoly b) {
  a = Trimmed(std::move(a));
  b = Trimmed(std::move(b));
  while (!b.empty()) {
    UPoly r = Remainder(a, b);
    a = std::move(b);
    b = std::move(r);
  }
  if (!a.empty()) {
    const Rational lead = a.back();
    for (auto& c : a) c /= lead;
  }
  return a;
}

UPoly Quotient(const UPoly& a, const UPoly& b) {
  UPoly rest = Trimmed(a);
  const int db = Degree(b);
  if (Degree(rest) < db) return {};
  UPoly quotient(static_cast<size_t>(Degree(rest) - db) + 1);
  while (!rest.empty() && Degree(rest) >= db) {
    const int shift = Degree(rest) - db;
    const Rational factor = rest.back() / b.back();
    quotient[static_cast<size_t>(shift)] = factor;
    for (int i = 0; i <= db; ++i)
      rest[static_cast<size_t>(i) + static_cast<size_t>(shift)] -=
          factor * b[static_cast<size_t>(i)];
    rest = Trimmed(std::move(rest));
  }
  return Trimmed(quotient);
}

int RealRootsBetween(const UPoly& p, const Rational& low, const Rational& high) {
  if (p.empty() || low > high) return 0;
  const auto sequence = SturmSequence(SquareFree(p));
  // V(low) − V(high) counts the roots in (low, high].
  return SignChanges(sequence, low) - SignChanges(sequence, high) + (Evaluate(p, low) == 0 ? 1 : 0);
}

int RealRootCount(const UPoly& p) {
  if (Degree(p) <= 0) return 0;
  const Rational bound = RootBound(p);
  return RealRootsBetween(p, -bound, bound);
}

bool SameRealRoots(const UPoly& a, const UPoly& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty();
  const UPoly common = Gcd(a, b);
  return RealRootCount(Quotient(SquareFree(a), Gcd(SquareFree(a), common))) == 0 &&
         RealRootCount(Quotient(SquareFree(b), Gcd(SquareFree(b), common))) == 0;
}

std::vector<double> ApproximateRoots(const UPoly& p) {
  if (Degree(p) == 1) return {Rational(-p[0] / p[1]).get_d()};
  if (Degree(p) != 2) return {};
  const double a = p[2].get_d(), b = p[1].get_d();
  const Rational discriminant = p[1] * p[1] - 4 * p[2] * p[0];
  if (discriminant < 0) return {};
  if (discriminant == 0) return {-b / (2 * a)};
  const double root = std::sqrt(discriminant.get_d());
  double r1 = (-b - root) / (2 * a), r2 = (-b + root) / (2 * a);
  if (r1 > r2) std::swap(r1, r2);
  return {r1, r2};
}

std::vector<Rational> RationalRoots(const UPoly& p) {
  if (Degree(p) == 1) return {Rational(-p[0] / p[1])};
  if (Degree(p) != 2) return {};
  const Rational discriminant = p[1] * p[1] - 4 * p[2] * p[0];
  if (discriminant < 0) return {};
  const mpz_class& num = discriminant.get_num();
  const mpz_class& den = discriminant.get_den();
  if (!mpz_perfect_square_p(num.get_mpz_t()) || !mpz_perfect_square_p(den.get_mpz_t())) return {};
  const Rational root(sqrt(num), sqrt(den));
  Rational r1 = (-p[1] - root) / (2 * p[2]), r2 = (-p[1] + root) / (2 * p[2]);
  if (r1 > r2) std::swap(r1, r2);
  if (r1 == r2) return {r1};
  return {r1, r2};
}

}  // namespace zanbar::check
