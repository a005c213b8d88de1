// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "check/core/line_tokenizer.h"
#include "check/core/parsed_line.h"

// The names of two roots, "س1" and "س2", and the lines that give one root of two.
namespace zanbar::check::detail {

// The program writes x² as "س2"; pupils name two roots "س1" and "س2". A 1 glued to an unknown
// is always a name, for no one writes x¹. A 2 is a name only where a first root was named too
// (on this line, or earlier when `rootsNamed`) and it stands alone before "=" with no unknown
// on the other side, as in "س1 = 2 ، س2 = 3"; anywhere else "س2" is x², as in "س2 + 3س = 0".
void ReadRootNames(Tokens& tokens, const std::vector<WrittenNumber>& numbers, bool rootsNamed);

// Whether the line opens a branch ("إما س=2", "س1=2") or continues one ("أو س=3", "س2=3").
Branch BranchOf(const Tokens& tokens, const ParsedLine& line);

}  // namespace zanbar::check::detail
