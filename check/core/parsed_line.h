// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/exact_number.h"

// A line of a pupil's working as read: its written numbers and the claims it makes.
namespace zanbar::check {

// A number as written: its exact value and how many decimals it was written with.
struct WrittenNumber {
  Rational value;
  int decimals = 0;
  int position = 0;  // 1-based character of the line where it starts
  // After "≈": the pupil says it is rounded, to its last place ("س ≈ 3" for 2.618), even
  // where the question holds the same number.
  bool rounded = false;
  // One of the question's own numbers, exact however many decimals it is written with.
  bool given = false;
  // Half the width of the values it may stand for, when that is not half a unit of its last
  // place: the program's own roundings (working_checker.cpp).
  std::optional<Rational> halfWidth{};
};

struct Expression {
  enum class Kind {
    Number,
    X,
    Y,
    Add,
    Subtract,
    Multiply,
    Divide,
    Negate,
    Square,
    Root,       // "√5"
    PlusMinus,  // "3 ± √5", or "±3" with one operand; read as two lines, one for each sign
    Mixed,      // "2 1/2": a whole number and a fraction
  } kind;
  int number = -1;  // Number: its index among the line's written numbers
  int position = 0;
  std::vector<Expression> operands;
};

struct Equation {
  Expression left, right;
  int position = 0;
  std::string leftText, rightText;  // the sides as written
  bool continuesChain = false;      // "6÷2=3" in "س=6÷2=3": its left side ends the link before
};

// One claim of a line.
struct Statement {
  enum class Kind {
    Equations,   // groups joined by "أو", the equations of a group joined by "و" or chained
    Assumption,  // "بفرض أن س=3": one equation, an unknown equal to a number
    Set,         // "{3،2}", "(2، 1)", "{(2، 1)}": values or pairs
    EmptySet,    // "مجموعة خالية", "لا يوجد حل", "{}", "∅"
    Endless,     // "مجموعة غير منتهية": infinitely many solutions
    Named,       // "المميز = 25 - 24 = 1": a quantity named in words, then its value
  } kind = Kind::Equations;
  std::vector<std::vector<Equation>> groups;  // Named: the value's chain, if it has one
  std::vector<std::vector<Expression>>
      elements;      // each a value or an (x, y) pair; Named: the value
  std::string name;  // Named: the words before "=", as written
  // Named: what the words name, when the checker knows it.
  enum class Quantity {
    Other,
    Discriminant,
    DiscriminantRoot,  // "√Δ = 5", "√المميز = ١٠"
    SquareCoefficient,
    XCoefficient,
    Constant
  };
  Quantity quantity = Quantity::Other;
};

// Whether a line gives one of the roots alone, the other to follow: "إما س=2", "س1=2".
enum class Branch { None, Opens, Continues };

struct ParsedLine {
  std::vector<WrittenNumber> numbers;
  std::vector<Statement> statements;  // none: a remark
  std::optional<int> unreadableAt;    // 1-based character that could not be read
  std::string_view beyondReading{};   // with unreadableAt: why the line is more than can be read
  std::string unreadableHint{};       // with unreadableAt: what to write instead, when plain
  Branch branch = Branch::None;
  bool namesRoots = false;          // "س1" or "س₁" names the first of two roots
  bool separatesWithComma = false;  // the comma separates here: "(2, 1)", "س=2, ص=1"
  bool decimalComma = false;        // a comma here is a decimal one: "س = 2,5"
};

// Whether an expression holds an unknown.
bool HasUnknown(const Expression& expression);
// The indices of the written numbers an expression holds.
void CollectNumbers(const Expression& expression, std::vector<int>& numbers);
// A lone unknown, or a lone (signed) number.
bool IsLoneUnknown(const Expression& expression);
bool IsLoneNumber(const Expression& expression);

}  // namespace zanbar::check
