// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "check/core/parsed_line.h"
#include "check/core/verdict.h"

// The equations of a line that hold no unknown: a check "2×2+3=7", a value worked out in a
// chain "2س=7-3=4". Each is judged as arithmetic, true or false.
namespace zanbar::check::detail {

enum class Truth { Holds, HoldsRounded, Fails, Untold };

bool IsArithmetic(const Equation& equation);
// Every equation of the statement is arithmetic.
bool IsArithmetic(const Statement& statement);

// Whether the equation holds, exactly or once its rounded numbers are read as such; Untold
// when its roots do not combine (√2 + √3).
Truth TruthOf(const ParsedLine& line, const Equation& equation);

// The verdict on a false equation without unknowns: the arithmetic slip it makes.
Verdict ArithmeticWrong(const ParsedLine& line, const Equation& equation);

// The verdict on the arithmetic of a statement: the links of its chains after the first
// ("7-3=5" in "2س=7-3=5"), or every equation without unknowns when `everyEquation`. Wrong at
// the first false one; Rounded when one holds only rounded; Correct otherwise.
Verdict ArithmeticOf(const ParsedLine& line, const Statement& statement, bool everyEquation);

}  // namespace zanbar::check::detail
