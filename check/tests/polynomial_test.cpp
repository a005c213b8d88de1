// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/polynomial.h"

#include <gtest/gtest.h>

#include "check/core/exact_number.h"
#include "entry/core/number_text.h"

namespace zanbar::check {
namespace {

// Tests the exact numbers and polynomials: reading and writing decimals, arithmetic on Poly, and
// comparing and counting the real roots of a OneUnknownPoly. Expected values are mostly built with
// Q, which parses decimal text so that no binary fraction enters; it dereferences the result, so
// its text must be a valid decimal. A OneUnknownPoly lists its coefficients from the constant
// upwards: {6, -5, 1} is x²-5x+6.
Rational Q(const char* text) { return *ParseDecimal(text); }

TEST(ExactNumber, DecimalsAreExact) {
  EXPECT_EQ(Q("0.1") + Q("0.2"), Q("0.3"));
  EXPECT_EQ(Q("-2.50"), Rational(-5, 2));
  EXPECT_EQ(Q("+7"), Rational(7));
  // ParseDecimal returns an empty result for text it rejects, exponents included. BoxValue below
  // is looser, taking outer spaces and exponents, and throws when it fails.
  EXPECT_FALSE(ParseDecimal("1e3"));
  EXPECT_FALSE(ParseDecimal("."));
  EXPECT_FALSE(ParseDecimal("1.2.3"));
  EXPECT_EQ(BoxValue(" 1.25 "), Rational(5, 4));
  EXPECT_EQ(BoxValue("1e2"), Rational(100));  // what the section itself accepts
  EXPECT_THROW(BoxValue("abc"), entry::NumberError);
}

TEST(ExactNumber, TextsAPupilReads) {
  const struct {
    Rational value;
    const char* text;
  } cases[] = {{Rational(3), "3"},        {Rational(-5, 2), "-2.5"},   {Rational(1, 8), "0.125"},
               {Rational(7, 3), "7/3"},   {Rational(-1, 3), "-1/3"},   {Rational(0), "0"},
               {Rational(1, 20), "0.05"}, {Rational(-3, 100), "-0.03"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText(c.value), c.text);
  }
  EXPECT_EQ(ApproximateText(2.6180339), "2.62");
  // A value that rounds to zero loses its minus sign too.
  EXPECT_EQ(ApproximateText(-0.0001), "0");
}

TEST(Poly, ArithmeticAndText) {
  const Poly x = Poly::Variable(Unknown::X), y = Poly::Variable(Unknown::Y);
  const Poly p = (x + Poly(Q("-3"))) * (x + Poly(Q("-2")));
  EXPECT_EQ(p.Text(), "س2-5س+6");
  EXPECT_EQ((x.Scaled(2) + y.Scaled(-1) + Poly(5)).Text(), "2س-ص+5");
  EXPECT_EQ(p.Coefficients(Unknown::X), (OneUnknownPoly{6, -5, 1}));
  // Putting in the root 3 gives 9-15+6=0, which must equal the default, zero polynomial.
  EXPECT_EQ(p.Substitute(Unknown::X, 3), Poly());
  EXPECT_EQ((x.Scaled(2) + y.Scaled(3)).At(1, 2), Rational(8));
  EXPECT_TRUE((p - p).IsZero());
  EXPECT_EQ(p.TotalDegree(), 2);
  EXPECT_FALSE(p.Has(Unknown::Y));
}

// Only the set of real roots counts, not multiplicity or complex factors. The empty list is the
// zero polynomial, which every number solves, while {5} has no root.
TEST(OneUnknownPoly, SameRealRoots) {
  const struct {
    const char* name;
    OneUnknownPoly a, b;
    bool same;
  } cases[] = {
      {"scaled", {-6, 2}, {-3, 1}, true},
      {"other root", {-6, 2}, {-2, 1}, false},
      {"irrational pair", {-2, 0, 1}, {-4, 0, 2}, true},
      {"one of the pair", {-2, 0, 1}, {-1, 1}, false},
      {"complex factor changes nothing", {-1, 1, -1, 1}, {-1, 1}, true},  // (x-1)(x²+1)
      {"double root", {1, 2, 1}, {1, 1}, true},
      {"root lost by dividing", {0, -6, 2}, {-6, 2}, false},
      {"no real roots alike", {1, 0, 1}, {2, 0, 1}, true},
      {"every number", {}, {}, true},
      {"every number against one", {}, {-1, 1}, false},
      {"no root against one", {5}, {-1, 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SameRealRoots(c.a, c.b), c.same);
    EXPECT_EQ(SameRealRoots(c.b, c.a), c.same);
  }
}

TEST(OneUnknownPoly, CountsRootsInClosedIntervals) {
  const OneUnknownPoly p{-2, 0, 1};  // ±√2
  EXPECT_EQ(RealRootCount(p), 2);
  EXPECT_EQ(RealRootsBetween(p, Q("1.41"), Q("1.42")), 1);
  EXPECT_EQ(RealRootsBetween(p, Q("1.42"), Q("2")), 0);
  EXPECT_EQ(RealRootsBetween(p, Q("-2"), Q("2")), 2);
  const OneUnknownPoly q{-6, 5, 1};  // roots -6 and 1
  // Both ends belong to the interval, so even the single point from 1 to 1 holds the root 1.
  EXPECT_EQ(RealRootsBetween(q, 1, 1), 1);
  EXPECT_EQ(RealRootsBetween(q, -6, 0), 1);
  EXPECT_EQ(RealRootsBetween(q, Q("-5.9"), Q("0.9")), 0);
  EXPECT_EQ(RationalRoots(q), (std::vector<Rational>{-6, 1}));
  EXPECT_TRUE(RationalRoots(p).empty());
  EXPECT_EQ(Gcd({-6, 5, 1}, {-1, 1}), (OneUnknownPoly{-1, 1}));
}

}  // namespace
}  // namespace zanbar::check
