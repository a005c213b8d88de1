// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "sections/system/core/system_state.h"

namespace zanbar::sections::system {

// The pieces of a worked-solution line, joined with nothing in between.
std::string Line(std::initializer_list<std::string_view> pieces);

// A number as the texts write it; throws NumberError when the value overflowed.
std::string Written(double value);
std::string Written(float value);
// The value rounded to one decimal, halves to even, in its own precision.
std::string Rounded(double value);
std::string Rounded(float value);

// Throws NumberError for a zero divisor or an overflowing quotient.
double Quotient(double numerator, double denominator);

inline constexpr std::string_view kHeading = "حل المعادلتين";  // solution of the two equations
inline constexpr std::string_view kInFirst = "فى المعادلة الاولى :";
inline constexpr std::string_view kInSecond = "فى المعادلة الثانية :";
inline constexpr std::string_view kDividingBy = "    بالقسمة على";
inline constexpr std::string_view kAdding = "_________________  بالجمع ";
inline constexpr std::string_view kSubstituteY = "بالتعويض عن ص فى المعادلة الاولى ينتج أن";

// "  a1س+(b1)ص=c1-------(1)" and the second equation likewise with (2).
std::string FirstEquation(const Coefficients& equations);
std::string SecondEquation(const Coefficients& equations);
// " اذا  مجموعة الحل = {(x،  y)}": the solution set, x first.
std::string SolutionSet(std::string_view x, std::string_view y);

}  // namespace zanbar::sections::system
