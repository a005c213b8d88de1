// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the slips a verdict may give (slip_table.h holds what each is).
namespace zanbar::check {

enum class SlipId {
  SignNotChanged,             // a term moved across "=" without its sign changed
  OneSideOnly,                // one side (or one term) multiplied or divided, not the other
  SubtractedCoefficient,      // "3س=12" to "س=9": the coefficient taken away, not divided by
  DenominatorNotDistributed,  // clearing a denominator, some terms not multiplied
  FormulaMinusB,              // the formula with b where −b belongs
  FormulaTwoA,                // the formula divided by a where 2a belongs
  DiscriminantSign,           // b² + 4ac for b² − 4ac
  SquareCompletedOneSide,     // a number added to one side only to complete the square
  SecondEquationOneSide,      // one of the two equations multiplied on one side only
  PairOrder,                  // (y، x) written for (x، y)
  LostRoot,                   // one root of two given, the other never
  PlusMinusForgotten,         // the square root taken with one sign only
  DividedByUnknown,           // both sides divided by the unknown: the root 0 lost
  WrongSubstitution,          // a value put in for the unknown other than the one found or fixed
  OtherFixedValue,            // an x other than the one the exercise fixes
  ArithmeticSlip,             // a sum, product or quotient worked out wrong
  CarriedError,               // a line that follows correctly from a wrong one
};

}  // namespace zanbar::check
