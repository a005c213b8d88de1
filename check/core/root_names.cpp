// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/root_names.h"

#include <algorithm>
#include <cstddef>

namespace zanbar::check::detail {
namespace {

// Decides when a digit written against an unknown names a root, and whether a line gives one root
// of two. ReadRootNames folds such a digit into the unknown's token as a subscript; BranchOf reads
// those subscripts, so it has to run afterwards. Folding removes number tokens but leaves the
// number list alone, so the indices held by other tokens stay valid.
bool IsUnknownToken(const Token& token) {
  return token.kind == TokenKind::X || token.kind == TokenKind::Y;
}

// A whole number written right after an unknown, with no space: "س1", "س2".
bool GluedDigit(const Tokens& tokens, size_t index, const std::vector<WrittenNumber>& numbers,
                int digit) {
  if (index + 1 >= tokens.size() || !IsUnknownToken(tokens[index]) ||
      tokens[index + 1].kind != TokenKind::Number ||
      tokens[index].end != tokens[index + 1].position)
    return false;
  const WrittenNumber& number = numbers[static_cast<size_t>(tokens[index + 1].number)];
  // The decimals test refuses 1.0, which equals 1 in value but is no name.
  return number.decimals == 0 && number.value == digit;
}

// "س2 = 3" alone before "=", with no unknown on the other side.
bool AloneBeforeEquals(const Tokens& tokens, size_t index) {
  // In "3س2 = 12" a number comes before the unknown, so the 2 stays a square.
  const bool setApart = index == 0 || tokens[index - 1].kind == TokenKind::Comma ||
                        tokens[index - 1].kind == TokenKind::Word;
  // The digit is still its own token here, so "=" is looked for two places on; this check must
  // come before the erase.
  if (!setApart || index + 2 >= tokens.size() || tokens[index + 2].kind != TokenKind::Equals)
    return false;
  for (size_t after = index + 3; after < tokens.size(); ++after) {
    const TokenKind kind = tokens[after].kind;
    if (kind == TokenKind::Comma || kind == TokenKind::Word || kind == TokenKind::Equals) break;
    if (IsUnknownToken(tokens[after])) return false;
  }
  return true;
}

}  // namespace

// Two passes, so a first root named later in the line still counts. "س1 = 2 ، س2 = 3" goes from
// nine tokens to eight, then seven.
void ReadRootNames(Tokens& tokens, const std::vector<WrittenNumber>& numbers, bool rootsNamed) {
  bool firstNamed = rootsNamed;
  for (size_t index = 0; index < tokens.size(); ++index) {
    if (GluedDigit(tokens, index, numbers, 1)) {
      tokens[index].subscript = 1;
      tokens[index].end = tokens[index + 1].end;
      tokens.erase(tokens.begin() + static_cast<long>(index) + 1);
    }
    firstNamed = firstNamed || tokens[index].subscript == 1;
  }
  if (!firstNamed) return;
  for (size_t index = 0; index < tokens.size(); ++index) {
    if (!GluedDigit(tokens, index, numbers, 2) || !AloneBeforeEquals(tokens, index)) continue;
    tokens[index].subscript = 2;
    tokens[index].end = tokens[index + 1].end;
    tokens.erase(tokens.begin() + static_cast<long>(index) + 1);
  }
}

Branch BranchOf(const Tokens& tokens, const ParsedLine& line) {
  bool first = false, second = false;
  for (const auto& token : tokens) {
    first = first || token.subscript == 1;
    second = second || token.subscript == 2;
  }
  // A line naming both roots, or neither, is not settled by names and falls through to its opening
  // word.
  if (first != second) return first ? Branch::Opens : Branch::Continues;
  // "إما س-2=0 ومنها س=2": one root, however many steps to it.
  const bool oneGroup =
      !line.statements.empty() &&
      std::all_of(line.statements.begin(), line.statements.end(), [](const Statement& statement) {
        return statement.kind == Statement::Kind::Equations && statement.groups.size() == 1;
      });
  if (!oneGroup || tokens.empty() || tokens[0].kind != TokenKind::Word) return Branch::None;
  // Compared with a bare alif, so the token's word must already be spelled without the hamza.
  if (tokens[0].word == U"اما") return Branch::Opens;
  if (tokens[0].word == U"او") return Branch::Continues;
  return Branch::None;
}

}  // namespace zanbar::check::detail
