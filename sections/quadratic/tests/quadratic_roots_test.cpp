// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/quadratic/core/quadratic_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/section_window.h"
#include "sections/quadratic/core/quadratic_form.h"
#include "sections/quadratic/core/quadratic_graph.h"
#include "sections/quadratic/core/quadratic_solution.h"

namespace zanbar::sections::quadratic {
namespace {

using Window = testing::SectionWindow<QuadraticForm>;

constexpr std::string_view kArabicComma = "،";

// The members of the solution set "{r1،r2}" or "{r}" that follows `opening` in the text.
std::vector<std::string> SetMembers(std::string_view text, std::string_view opening) {
  std::vector<std::string> members;
  const auto start = text.find(opening);
  if (start == std::string_view::npos) return members;
  text.remove_prefix(start + opening.size());
  text = text.substr(0, text.find('}'));
  for (auto comma = text.find(kArabicComma); comma != std::string_view::npos;
       comma = text.find(kArabicComma)) {
    members.emplace_back(text.substr(0, comma));
    text.remove_prefix(comma + kArabicComma.size());
  }
  members.emplace_back(text);
  return members;
}

// The number after each "س=" of a worked solution, up to the next space or line end.
std::vector<std::string> ValuesOfX(std::string_view text) {
  constexpr std::string_view kX = "س=";
  std::vector<std::string> values;
  for (auto at = text.find(kX); at != std::string_view::npos; at = text.find(kX, at)) {
    at += kX.size();
    values.emplace_back(text.substr(at, text.find_first_of(" \r", at) - at));
  }
  return values;
}

// A printed root x is sound when a root of f(x) = a·x² + b·x + c lies within its one-decimal
// rounding: at a distance e ≤ 0.05 from that root, f(x) = (2a·x + b)·e − a·e². Fifteen
// printed digits and the evaluation add a few parts in 1e15 of the terms; 1e-13 leaves room
// and still catches a root that lost its digits.
::testing::AssertionResult NearARoot(const Coefficients& k, const std::string& printed) {
  const long double x = entry::ParseNumber(printed), a = k.a, b = k.b, c = k.c;
  const long double value = a * x * x + b * x + c;
  const long double terms = std::abs(a * x * x) + std::abs(b * x) + std::abs(c);
  const long double rounding = 0.05L * std::abs(2 * a * x + b) + 0.0025L * std::abs(a);
  if (std::abs(value) <= rounding + 1e-13L * terms) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "x = " << printed << " leaves " << value << " beside terms of " << terms;
}

// Tiny a with large b, huge b with ordinary a and c, both signs; products of the
// discriminant below a double's normal range; and a few ordinary equations.
const char* const kExtremeEquations[][3] = {
    {"1e-17", "1", "1"},
    {"1e-16", "2", "-885"},
    {"-7e-17", "1", "-3"},
    {"3", "-9.9e18", "447e16"},
    {"-1e-17", "1", "1"},
    {"1e-10", "1", "1"},
    {"1e-9", "-1", "250.45"},
    {"1e-20", "1e-5", "1"},
    {"1e-200", "1", "-2"},
    {"1e-300", "-1", "1"},
    {"1", "1e17", "1"},
    {"1", "-1e17", "1"},
    {"-1", "1e17", "1"},
    {"2", "1e15", "-3"},
    {"1", "-1e150", "1"},
    {"-3", "1e150", "2"},
    {"0.5", "-1e154", "3"},
    {"1e-170", "-5e-170", "6e-170"},
    {"1e-160", "-5e-160", "6e-160"},
    {"-1e-170", "0", "4e-170"},
    {"1e-170", "1e-170", "-2e-170"},
    {"1e-200", "3e-160", "-2e-120"},
    {"1", "-5", "6"},
    {"2", "4", "2"},
    {"1", "0", "-0.0625"},
    {"7", "-3", "-0.3"},
};

TEST(QuadraticRoots, EveryPrintedRootSatisfiesItsEquation) {
  for (const auto& [a, b, c] : kExtremeEquations) {
    SCOPED_TRACE(std::string(a) + " | " + b + " | " + c);
    const Coefficients k{entry::ParseNumber(a), entry::ParseNumber(b), entry::ParseNumber(c)};
    Window w;
    w.Type("Text1", a);
    w.Type("Text2", b);
    w.Type("Text3", c);
    ASSERT_TRUE(w.Click("Command2"));
    const std::string& text = w.fakes.solution.text;
    const auto worked = ValuesOfX(text);
    const auto set = SetMembers(text, "الحل={");
    const auto box = SetMembers(GraphSolutionSetText(k), "{");
    EXPECT_GE(worked.size(), 2u);
    EXPECT_FALSE(set.empty());
    EXPECT_FALSE(box.empty());
    for (const auto* roots : {&worked, &set, &box})
      for (const auto& root : *roots) EXPECT_TRUE(NearARoot(k, root));
  }
}

// Where −b and √D nearly cancel, or the discriminant's products underflow, the roots were
// lost: 1e-17·x² + x + 1 = 0 answered 0, and 1e-170·x² − 5e-170·x + 6e-170 = 0 answered 2.5
// twice. The order of the two roots is the formula's; both solutions show the same set.
TEST(QuadraticRoots, ExtremeCoefficientsKeepTheirRoots) {
  struct Case {
    const char *a, *b, *c, *set;
    bool offGrid;
  };
  const std::string emptySet = "مجموعة خالية";
  const Case cases[] = {
      {"1e-17", "1", "1", "{-1،-1E+17}", true},
      {"1e-16", "2", "-885", "{442.5،-2.00000000000004E+16}", true},
      {"-7e-17", "1", "-3", "{3،1.42857142857143E+16}", true},
      {"3", "-9.9e18", "447e16", "{3.3E+18،0.5}", true},
      {"1e-170", "-5e-170", "6e-170", "{3،2}", false},
      {"1e-160", "-5e-160", "6e-160", "{3،2}", false},
      {"2e-200", "-1e-200", "-1e-200", "{1،-0.5}", false},
      {"-1e-170", "0", "4e-170", "{-2،2}", false},
      // The discriminant −4e-347 is no zero: no double root −1.
      {"1e-170", "2e-170", "1.0000001e-170", "مجموعة خالية", false},
      // The turning point lies far out, where its x² has no double.
      {"1e-200", "1", "-2", "{2،-1E+200}", true},
  };
  const std::string sheetTooSmall =
      "عفوا...لا يمكن التمثيل البياني كاملا نظرا لصغر مساحة الورقة البيانية";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b + " | " + c.c);
    Window w;
    w.Type("Text1", c.a);
    w.Type("Text2", c.b);
    w.Type("Text3", c.c);
    EXPECT_TRUE(w.Click("Command1"));
    EXPECT_EQ(w.Text("Text4"), c.set);
    EXPECT_EQ(w.fakes.messages.shown,
              c.offGrid ? std::vector<std::string>{sheetTooSmall} : std::vector<std::string>{});
    EXPECT_TRUE(w.Click("Command2"));
    const std::string& text = w.fakes.solution.text;
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.set == emptySet
                                                     ? std::string(kNoRealRoot)
                                                     : "   اذامجموعة الحل=" + std::string(c.set));
  }
}

TEST(QuadraticRoots, WorkedSolutionFactorsWithTheSoundRoots) {
  Window w;
  w.Type("Text1", "1e-17");
  w.Type("Text2", "1");
  w.Type("Text3", "1");
  ASSERT_TRUE(w.Click("Command2"));
  EXPECT_EQ(w.fakes.solution.text,
            "  حل المعادلة\r\n"
            "   1E-17س2+(1)س+(1)=0\r\n"
            "     ********************\r\n"
            " بما أن   1E-17س2+(1)س+(1)=0\r\n"
            "اذا   بالقسمة على1E-17\r\n"
            "  اذا  س2+(1E+17)س+(1E+17)=0\r\n"
            "(س+(1))(س+(1E+17))=0\r\n"
            "اذا  س=-1       أو        س=-1E+17\r\n"
            "   اذامجموعة الحل={-1،-1E+17}");
}

TEST(QuadraticRoots, DiscriminantKeepsItsSignBelowTheNormalRange) {
  struct Case {
    Coefficients k;
    int sign;
  };
  const Case cases[] = {
      {{1e-170, -5e-170, 6e-170}, 1},
      {{1e-170, 2e-170, 1e-170}, 0},
      {{1e-170, 2e-170, 1.0000001e-170}, -1},
      {{-1e-170, 0, 4e-170}, 1},
      {{1e-170, 0, 0}, 0},
      {{0, 1e-170, 0}, 1},
      {{1, -5, 6}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(entry::NumberText(c.k.a) + " | " + entry::NumberText(c.k.b) + " | " +
                 entry::NumberText(c.k.c));
    const double d = Discriminant(c.k);
    EXPECT_EQ((d > 0) - (d < 0), c.sign) << d;
  }
}

}  // namespace
}  // namespace zanbar::sections::quadratic
