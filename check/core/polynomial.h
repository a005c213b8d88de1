// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/core/exact_number.h"
#include "check/core/one_unknown_poly.h"

// Polynomials in x and y with exact coefficients: how a section states its equation, and what
// each side of a pupil's line is worth once read.
namespace zanbar::check {

enum class Unknown { X, Y };  // س and ص

// A polynomial in س and ص with exact coefficients.
class Poly {
 public:
  Poly() = default;
  explicit Poly(const Rational& constant);
  static Poly Variable(Unknown unknown);

  Poly operator+(const Poly& other) const;
  Poly operator-(const Poly& other) const;
  Poly operator*(const Poly& other) const;
  Poly operator-() const;
  Poly Scaled(const Rational& factor) const;
  bool operator==(const Poly& other) const { return terms_ == other.terms_; }

  bool IsZero() const { return terms_.empty(); }
  bool IsConstant() const;
  Rational Constant() const;  // the term without unknowns
  bool Has(Unknown unknown) const { return Degree(unknown) > 0; }
  int Degree(Unknown unknown) const;
  int TotalDegree() const;
  Rational Coefficient(int xPower, int yPower) const;
  // The unknown replaced by a value.
  Poly Substitute(Unknown unknown, const Rational& value) const;
  Rational At(const Rational& xValue, const Rational& yValue) const;
  // The coefficients by power of the one unknown it has (index = power).
  OneUnknownPoly Coefficients(Unknown unknown) const;
  // How the program writes it: "2س2+(-3)س+1" as "2س2-3س+1".
  std::string Text() const;

  // The coefficient of each term, keyed by its powers of س and ص.
  const std::map<std::pair<int, int>, Rational>& Terms() const { return terms_; }

 private:
  void Add(std::pair<int, int> powers, const Rational& value);
  std::map<std::pair<int, int>, Rational> terms_;
};

}  // namespace zanbar::check
