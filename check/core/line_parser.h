// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "check/core/notation.h"
#include "check/core/parsed_line.h"

// Reading one line of a pupil's working, in the notation the program writes and the ones pupils
// use. A line is read in steps, each with a file of its own, so a new notation has one place:
//   line_tokenizer    characters into tokens: numbers, digits of every script, unknowns,
//                     signs, words;
//   root_names        "س1" and "س2" as the names of two roots, or x²;
//   line_words        the words: answer phrases, assumptions, named quantities;
//   clause_parser     each clause into a statement: equations and chains, sets, named values,
//                     its arithmetic read by expression_parser;
//   plus_minus_split  "±" and listed roots into alternatives;
// and what comes out is a ParsedLine (parsed_line.h). Before these steps the notation layer
// (notation.h) brings the schools' notations to the one they read.
namespace zanbar::check {

// The longest line read, in bytes of UTF-8: some 500 Arabic letters, or 1000 digits and signs,
// far beyond any line of a pupil's working. A longer line is refused unread.
inline constexpr size_t kLongestLine = 1000;

// rootsNamed: an earlier line of the working named the roots "س1" and "س2", so "س2=3" gives
// the second root rather than saying x² = 3. habits: what the earlier lines told of the
// working's notation.
ParsedLine ParseLine(std::string_view line, bool rootsNamed = false,
                     const detail::WorkingHabits& habits = {});

}  // namespace zanbar::check
