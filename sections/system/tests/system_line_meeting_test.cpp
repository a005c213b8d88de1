// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "entry/core/form_model.h"
#include "entry/core/number_text.h"
#include "sections/common/tests/fake_ports.h"
#include "sections/system/core/system_design.h"
#include "sections/system/core/system_graph.h"
#include "sections/system/core/system_solution.h"

namespace zanbar::sections::system {
namespace {

using Texts = std::array<std::string, 6>;

constexpr std::string_view kComma = "،";
const std::string kCoincidentBox = "الخطان منطبقان";
const std::string kParallelBox = "الخطان متوازيان";
const std::string kCoincidentText =
    "مجموعة غير منتهية من الحلول و تمثيلهما بيانيا خطين مستقيمين منطبقين";
const std::string kParallelText = "لا يوجد حل و يمثلهما بيانيا خطين مستقيمين متوازيين";

// The graphical point is held in single precision and written with seven digits: within 6e-7
// of its value, and 2e-6 of the terms leaves room for the roundings between. The worked
// solutions compute in double precision and write fifteen digits.
constexpr long double kSingleDigits = 2e-6L, kDoubleDigits = 1e-13L;

std::string Name(const Texts& t) {
  std::string name;
  for (const auto& text : t) name += "[" + text + "]";
  return name;
}

// The pair "{(x،  y)}" at the end of a text, read back.
std::pair<long double, long double> PrintedPoint(const std::string& text) {
  const auto open = text.rfind("{(") + 2, comma = text.rfind(kComma), close = text.rfind(")}");
  const auto second = comma + kComma.size();
  return {entry::ParseNumber(text.substr(open, comma - open)),
          entry::ParseNumber(text.substr(second, close - second))};
}

// How far each printed coordinate may lie from the true one by the rounding the text does,
// and the precision it computes in.
struct Rounding {
  long double x, y;
  long double digits;
};

// Both equations hold at the printed point, within what the rounding of each coordinate and
// the precision allow.
::testing::AssertionResult Satisfies(const Coefficients& s, std::pair<long double, long double> p,
                                     const Rounding& r) {
  const auto [x, y] = p;
  const long double rows[2][3] = {{s.a1, s.b1, s.c1}, {s.a2, s.b2, s.c2}};
  for (const auto& [a, b, c] : rows) {
    const long double residual = a * x + b * y - c;
    const long double terms = std::abs(a * x) + std::abs(b * y) + std::abs(c);
    if (std::abs(residual) > r.x * std::abs(a) + r.y * std::abs(b) + r.digits * terms)
      return ::testing::AssertionFailure()
             << "(" << static_cast<double>(x) << ", " << static_cast<double>(y) << ") leaves "
             << static_cast<double>(residual) << " beside terms of " << static_cast<double>(terms);
  }
  return ::testing::AssertionSuccess();
}

// The worked solution's rounding. The elimination texts divide by a1 the value of c1 − b1·y
// rounded to one decimal, as the line before shows it, where that moves x by no more than a
// step of its last decimal, 0.1, besides x's own rounding. The substitution into the first
// equation holds b1·y in single precision.
Rounding WorkedRounding(const Coefficients& s) {
  switch (ChooseMethod(s)) {
    case Method::Adding:
    case Method::FirstTimesMinusA2:
    case Method::BothMultiplied:
      return {0.15L, 0.05L, kDoubleDigits};
    case Method::YFromSecondIntoFirst:
      return {0.05L, 0.05L, kSingleDigits};
    default:
      return {0.05L, 0.05L, kDoubleDigits};
  }
}

// A typed coefficient: three significant digits and a power of ten.
struct Typed {
  bool zero;
  bool negative;
  unsigned digits;  // 100 … 999: d.dd
  int exponent;
  std::string Text() const {
    if (zero) return "0";
    return std::string(negative ? "-" : "") + std::to_string(digits / 100) + "." +
           std::to_string(digits % 100 / 10) + std::to_string(digits % 10) + "e" +
           std::to_string(exponent);
  }
};

enum class Made { AnySystem, Coincident, Parallel };

// Puts a coefficient within a thousandfold of ten to the given power, beside one set there.
void Rescale(Typed& t, int exponent, std::mt19937& random) {
  t.exponent = exponent + static_cast<int>(random() % 7) - 3;
}

// Neither equation may lose both its unknowns.
void KeepAnUnknown(std::array<Typed, 6>& t) {
  for (int row = 0; row < 2; ++row)
    if (t[3 * row].zero && t[3 * row + 1].zero) t[3 * row + 1].zero = false;
}

// Each equation has its own scale, ten to a power from −60 to 15, and its coefficients spread
// a thousandfold either way: far beyond ordinary numbers, still within what the section
// holds. Some systems take the shapes the worked solutions single out (zeros, a1 = −a2,
// a1 = 1); some repeat the first equation times a power of ten, as one line or a parallel one.
std::pair<Texts, Made> RandomSystem(std::mt19937& random) {
  std::array<Typed, 6> t;
  for (int row = 0; row < 2; ++row) {
    const int scale = static_cast<int>(random() % 76) - 60;
    for (int i = 0; i < 3; ++i) {
      t[3 * row + i] = {random() % 8 == 0, random() % 2 == 1,
                        static_cast<unsigned>(100 + random() % 900),
                        scale + static_cast<int>(random() % 7) - 3};
    }
  }
  KeepAnUnknown(t);
  Made made = Made::AnySystem;
  switch (random() % 10) {
    case 0:
      t[3] = t[0];
      t[3].negative = !t[0].negative;
      Rescale(t[4], t[0].exponent, random);
      Rescale(t[5], t[0].exponent, random);
      break;
    case 1:
      t[0] = {false, false, 100, 0};
      Rescale(t[1], 0, random);
      Rescale(t[2], 0, random);
      t[3].negative = true;
      break;
    case 2:
    case 3: {
      // Shifted as far as the first equation's exponents allow, within −63 to 18.
      const auto [low, high] = std::minmax({t[0].exponent, t[1].exponent, t[2].exponent});
      const int shift =
          -63 - low + static_cast<int>(random() % static_cast<unsigned>(81 - high + low + 1));
      for (int i = 0; i < 3; ++i) {
        t[3 + i] = t[i];
        t[3 + i].exponent += shift;
      }
      made = Made::Coincident;
      if (random() % 2) {
        t[5].zero = false;
        t[5].digits = 100 + (t[2].digits - 100 + 1 + random() % 898) % 900;
        made = Made::Parallel;
      }
      break;
    }
    default:
      break;
  }
  KeepAnUnknown(t);
  Texts texts;
  for (size_t i = 0; i < 6; ++i) texts[i] = t[i].Text();
  return {texts, made};
}

// Whether a verdict of one line (or of parallel lines) holds: a1·b2 = a2·b1 and, for one
// line, b1·c2 = c1·b2 and a1·c2 = a2·c1, each up to the rounding of the typed decimals.
bool ProductsAgree(long double p, long double q) {
  return std::abs(p - q) <= 1e-14L * (std::abs(p) + std::abs(q));
}
bool Parallel(const Coefficients& s) {
  return ProductsAgree(static_cast<long double>(s.a1) * s.b2,
                       static_cast<long double>(s.a2) * s.b1);
}
bool OneLine(const Coefficients& s) {
  return Parallel(s) &&
         ProductsAgree(static_cast<long double>(s.b1) * s.c2,
                       static_cast<long double>(s.c1) * s.b2) &&
         ProductsAgree(static_cast<long double>(s.a1) * s.c2,
                       static_cast<long double>(s.a2) * s.c1);
}

TEST(MeetingPoint, EveryPointAndVerdictHoldsForBothEquations) {
  std::mt19937 random(20240611);
  // The boxes typed into a bare window, with no previews, which play no part here.
  entry::FormModel form(EntryDesign());
  SectionState state;
  testing::FakePorts fakes;
  int points = 0, verdicts = 0;
  for (int i = 0; i < 1000; ++i) {
    const auto [texts, made] = RandomSystem(random);
    SCOPED_TRACE(Name(texts));
    for (size_t box = 0; box < texts.size(); ++box)
      form.SetText(kCoefficientBoxes[box], texts[box]);
    const Coefficients s{entry::ParseNumber(texts[0]), entry::ParseNumber(texts[1]),
                         entry::ParseNumber(texts[2]), entry::ParseNumber(texts[3]),
                         entry::ParseNumber(texts[4]), entry::ParseNumber(texts[5])};
    fakes.sheet.ops.clear();
    fakes.messages.shown.clear();
    ASSERT_TRUE(DrawGraph(form, state, fakes.ports));
    ASSERT_TRUE(Solve(form, state, fakes.ports));
    const std::string box = form.Text(kSolutionSetBox);
    const std::string& text = fakes.solution.text;
    const bool oneLine = box == kCoincidentBox, parallel = box == kParallelBox;
    EXPECT_EQ(text == kCoincidentText, oneLine) << text;
    EXPECT_EQ(text == kParallelText, parallel) << text;
    if (made != Made::AnySystem) {
      EXPECT_EQ(box, made == Made::Coincident ? kCoincidentBox : kParallelBox);
    }
    if (oneLine || parallel) {
      ++verdicts;
      EXPECT_TRUE(Parallel(s));
      EXPECT_EQ(OneLine(s), oneLine);
      continue;
    }
    ++points;
    EXPECT_TRUE(Satisfies(s, PrintedPoint(box), {0.05L, 0.05L, kSingleDigits})) << box;
    EXPECT_TRUE(Satisfies(s, PrintedPoint(text), WorkedRounding(s))) << text;
  }
  EXPECT_GT(points, 600);
  EXPECT_GT(verdicts, 150);
}

// The solution set in the result box and the worked solution's closing line (each as it
// starts, " ", where its handler stopped), and the messages shown.
struct Answers {
  std::string box, text;
  std::vector<std::string> messages;
};

Answers SolveTyped(const Texts& texts) {
  entry::FormModel form(EntryDesign());
  SectionState state;
  testing::FakePorts fakes;
  for (size_t box = 0; box < texts.size(); ++box) form.SetText(kCoefficientBoxes[box], texts[box]);
  DrawGraph(form, state, fakes.ports);
  Solve(form, state, fakes.ports);
  const std::string& text = fakes.solution.text;
  return {form.Text(kSolutionSetBox), text.substr(text.rfind('\n') + 1), fakes.messages.shown};
}

// Every coefficient near 1e-22 puts the products of the kept point below single precision's
// normal range: x = 2 came out as 2.1. Near 1e-170 the products of the verdict fall below a
// double's: every product was 0, and any two lines "coincided"; that is out of range now.
TEST(MeetingPoint, TinyCoefficientsKeepTheirPointOrLeaveTheRange) {
  const std::string check = "يجب التأكد من ادخال البيانات بصورة سليمة";
  const std::string point = "{(2،  1)}", closing = " اذا  مجموعة الحل = {(2،  1)}";
  const Answers refused{" ", " ", {check, check}};
  struct Case {
    Texts boxes;
    Answers answers;
  };
  const Case cases[] = {
      {{"1e-22", "1e-22", "3e-22", "1e-22", "-1e-22", "1e-22"}, {point, closing, {}}},
      {{"1e-40", "1e-40", "3e-40", "1e-40", "-1e-40", "1e-40"}, {point, closing, {}}},
      {{"1e-150", "1e-150", "3e-150", "1e-150", "-1e-150", "1e-150"}, {point, closing, {}}},
      {{"3e-40", "0", "6e-40", "0", "2e-40", "2e-40"}, {point, closing, {}}},
      {{"1e-170", "1e-170", "3e-170", "1e-170", "-1e-170", "1e-170"}, refused},
      {{"1e-170", "2e-170", "3e-170", "2e-170", "4e-170", "5e-170"}, refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Name(c.boxes));
    const auto answers = SolveTyped(c.boxes);
    EXPECT_EQ(answers.box, c.answers.box);
    EXPECT_EQ(answers.text, c.answers.text);
    EXPECT_EQ(answers.messages, c.answers.messages);
  }
}

}  // namespace
}  // namespace zanbar::sections::system
