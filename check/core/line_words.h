// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "check/core/line_tokenizer.h"
#include "check/core/parsed_line.h"

// The words of a line, in the one spelling the tokenizer gives them: the phrases that give an
// answer, put a value in or name a quantity, and the lone letters that stand for an unknown.
namespace zanbar::check::detail {

// The words before an equation put a value in: "بفرض أن س=3", "بالتعويض عن س=2".
bool AssumesAValue(const std::vector<std::u32string>& words);

// A sentence that gives the answer in words.
std::optional<Statement::Kind> AnswerPhrase(const std::vector<std::u32string>& words);

// A lone letter glued to the signs, or named before "=", stands where an unknown should: "ع=2".
bool IsStrayLetter(const Tokens& tokens, size_t index);

// What the words before a value name: "المميز", "Δ", "ب2-4أج", or أ, ب, ج alone.
Statement::Quantity QuantityNamed(const std::vector<std::u32string>& words);

}  // namespace zanbar::check::detail
