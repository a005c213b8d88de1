// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "check/core/line_tokenizer.h"

// The pupil's own writing given back in UTF-8, as the reasons and hints quote it: the sides of
// an equation, a stray word.
namespace zanbar::check::detail {

// The tokens from begin up to end as the pupil wrote them.
std::string WrittenText(const std::u32string& text, const Tokens& tokens, size_t begin, size_t end);

// A word of the line in UTF-8.
std::string WordText(const std::u32string& word);

}  // namespace zanbar::check::detail
