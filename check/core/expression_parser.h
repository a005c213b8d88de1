// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "check/core/line_tokenizer.h"
#include "check/core/parsed_line.h"

// The arithmetic of a clause (signs, brackets, powers, roots, fractions) read into an
// Expression tree.
namespace zanbar::check::detail {

// The expression the tokens from `begin` up to `end` write, read by recursive descent; throws
// Unreadable where they stop making one or where brackets and signs nest too deeply to read.
Expression ParseExpression(const Tokens& tokens, size_t begin, size_t end,
                           const std::vector<WrittenNumber>& numbers);

}  // namespace zanbar::check::detail
