// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/core/parsed_line.h"

// The first step of reading a line: its characters made into tokens.
namespace zanbar::check::detail {

enum class TokenKind {
  Number,
  X,
  Y,
  Plus,
  Minus,
  Times,
  Divide,
  OpenBracket,
  CloseBracket,
  OpenBrace,
  CloseBrace,
  Equals,
  Comma,
  Word,
  Squared,    // "²" or "^2"
  PlusMinus,  // "±"
  Root        // "√"
};

struct Token {
  TokenKind kind;
  int position;
  std::u32string word{};   // Word: the word with its letter variants made one
  int number = -1;         // Number: its index among the line's written numbers
  int end = position + 1;  // the 1-based character just after the token
  int subscript = 0;       // X, Y: "س₁" names the first root, "س₂" the second
};

using Tokens = std::vector<Token>;

// Thrown at the 1-based character where a line stops being readable; `reason` says why when
// the line is beyond what can be read at all (too deeply nested), rather than miswritten.
struct Unreadable {
  int position;
  std::string_view reason{};
  std::string hint{};  // what to write instead, when that is plain
};

// The characters of a UTF-8 text; a byte that is not UTF-8 makes the line unreadable there.
std::u32string DecodeUtf8(std::string_view text);

// The tokens of a line; each number it writes is added to `numbers`.
Tokens Tokenize(const std::u32string& text, std::vector<WrittenNumber>& numbers);

}  // namespace zanbar::check::detail
