// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/line_tokenizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "check/core/characters.h"

namespace zanbar::check::detail {
namespace {

constexpr char32_t kLetterOfX = U'س';
constexpr char32_t kLetterOfY = U'ص';

// A full stop can also end a sentence, so callers test for a digit after it before taking it as
// part of a number.
bool IsDecimalPoint(char32_t character) { return character == U'.' || character == 0x066B; }
// The hyphen, the minus sign and the en dash all subtract.
bool IsMinus(char32_t character) {
  return character == U'-' || character == 0x2212 || character == 0x2013;
}

// Words an unknown may be glued to: "اذاص=3", "أوس=2".
bool IsConnective(const std::u32string& word) {
  // Words are compared after CommonSpelling, so an entry needs the plain spelling: "او", not "أو".
  static const std::array<std::u32string, 11> words = {U"اذا", U"او", U"ان",  U"و",   U"ف", U"فان",
                                                       U"اذن", U"اي", U"بما", U"لان", U"ثم"};
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsUnknownLetter(char32_t letter) { return letter == kLetterOfX || letter == kLetterOfY; }

// The subscripts pupils write for two roots: "س₁", "س₂".
int SubscriptValue(char32_t character) {
  if (character == 0x2081) return 1;
  if (character == 0x2082) return 2;
  return 0;
}

// The sign a character stands for; Word for any character that is no sign.
TokenKind SignKind(char32_t character) {
  // Minus signs, "*" and "^" come back as Word here, because their meaning depends on what follows
  // and ReadNext handles them earlier. Code that looks ahead with SignKind has to test IsMinus as
  // well. "≈" gives the same token as "=", so telling them apart takes the text.
  switch (character) {
    case U'+':
      return TokenKind::Plus;
    case U'×':
    case 0xB7:
    case 0x2219:
    case 0x22C5:
      return TokenKind::Times;
    case U'÷':
    case U'/':
    case 0x2215:
      return TokenKind::Divide;
    case U'(':
    case U'[':
      return TokenKind::OpenBracket;
    case U')':
    case U']':
      return TokenKind::CloseBracket;
    case U'{':
      return TokenKind::OpenBrace;
    case U'}':
      return TokenKind::CloseBrace;
    case U'=':
    case 0x2248:  // ≈
      return TokenKind::Equals;
    case U'²':
      return TokenKind::Squared;
    case U'±':
      return TokenKind::PlusMinus;
    case 0x221A:  // √
      return TokenKind::Root;
    case U'،':
    case U',':
    case U'؛':
    case U';':
      return TokenKind::Comma;
    default:
      return TokenKind::Word;
  }
}

// The punctuation of the sentences around the working.
bool IsSentencePunctuation(char32_t character) {
  // A full stop gets here when no digit follows it, as ReadNext tries numbers first.
  switch (character) {
    case U'.':
    case U':':
    case U'!':
    case U'?':
    case U'؟':
    case U'"':
    case U'«':
    case U'»':
    case 0x06D4:
      return true;
    default:
      return false;
  }
}

// Reads the text once from left to right. cursor_ is at the next unread character, and each
// reading method starts there and leaves it after what it took; a method that neither moved it nor
// threw would keep Run looping. The text and the numbers are held by reference and must outlive
// the object, which serves for one Run, since its tokens and cursor are not reset.
class Tokenizer {
 public:
  Tokenizer(const std::u32string& text, std::vector<WrittenNumber>& numbers)
      : text_(text), numbers_(numbers) {}

  Tokens Run() {
    while (cursor_ < text_.size()) ReadNext();
    return tokens_;
  }

 private:
  int Position() const { return static_cast<int>(cursor_) + 1; }
  // Takes the position from cursor_, so it has to be called before the cursor moves. The token's
  // end defaults to one character on, which suits single signs.
  void Emit(TokenKind kind) { tokens_.push_back({kind, Position()}); }
  bool DigitAt(size_t index) const { return index < text_.size() && DigitValue(text_[index]) >= 0; }

  void ReadNext() {
    const char32_t character = text_[cursor_];
    if (IsSpace(character) || IsVowelMark(character)) return void(++cursor_);
    // Comes before the punctuation test, so ".5" is a number while the full stop after "5." is
    // skipped.
    if (DigitValue(character) >= 0 || (IsDecimalPoint(character) && DigitAt(cursor_ + 1)))
      return ReadNumber();
    if (IsArabicLetter(character)) return ReadWord();
    if (IsLatinLetter(character)) return ReadLatinWord();
    if (IsMinus(character)) return ReadMinus();
    if (character == U'*') return ReadAsterisks();
    if (character == U'^') return ReadPower();
    // Must come before SignKind, which would make the bracket an OpenBracket and the label a
    // factor.
    if (character == U'(' && AtLabel()) return SkipLabel();
    if (SubscriptValue(character) != 0) return ReadSubscript();
    if (character == U'_') {  // a rule drawn under the working
      while (cursor_ < text_.size() && text_[cursor_] == U'_') ++cursor_;
      return;
    }
    if (character == 0x2205) {  // ∅, the empty set
      // Written as an empty pair of braces, both at the same position, so later steps meet the
      // tokens of "{}".
      Emit(TokenKind::OpenBrace);
      Emit(TokenKind::CloseBrace);
      return void(++cursor_);
    }
    if (character == 0x0394) {  // Δ, the discriminant
      // Made a word so that it joins the words of a name, where QuantityNamed looks for it.
      tokens_.push_back({TokenKind::Word, Position(), U"Δ"});
      return void(++cursor_);
    }
    const TokenKind kind = SignKind(character);
    if (kind != TokenKind::Word) {
      Emit(kind);
      ++cursor_;
      return;
    }
    if (IsSentencePunctuation(character)) return void(++cursor_);
    throw Unreadable{Position()};
  }

  // "^2" squares; no other power is a step of these equations.
  void ReadPower() {
    const size_t digit = SkipSpaces(cursor_ + 1);
    // The digit must be a 2 standing by itself, so "^3", "^25" and "^2.5" are refused at the "^".
    if (digit >= text_.size() || DigitValue(text_[digit]) != 2 || DigitAt(digit + 1) ||
        (digit + 1 < text_.size() && IsDecimalPoint(text_[digit + 1])))
      throw Unreadable{Position()};
    Emit(TokenKind::Squared);
    cursor_ = digit + 1;
    // Emit set the end just after the "^". In "x^2" the token starts at 2 and must end at 4 for
    // tests of touching tokens to work.
    tokens_.back().end = Position();
  }

  void ReadSubscript() {
    // The subscript has to touch an unknown that has none yet: "س ₁" and "س₁₂" are both refused.
    if (tokens_.empty() || tokens_.back().end != Position() ||
        (tokens_.back().kind != TokenKind::X && tokens_.back().kind != TokenKind::Y) ||
        tokens_.back().subscript != 0)
      throw Unreadable{Position()};
    tokens_.back().subscript = SubscriptValue(text_[cursor_]);
    ++cursor_;
    // The end moves with the subscript: "س₁" ends at 3, so what is written right after it still
    // counts as touching.
    tokens_.back().end = Position();
  }

  // "(2)" names an equation when it is written after the equation at the end of the line, or
  // among words: "من (2):", "بالتعويض في (1) ينتج".
  bool AtLabel() const {
    const size_t digits = SkipSpaces(cursor_ + 1);
    size_t after = digits;
    while (DigitAt(after)) ++after;
    // No digits means an ordinary bracket, such as "(س+1)".
    if (after == digits) return false;
    after = SkipSpaces(after);
    if (after >= text_.size() || text_[after] != U')') return false;
    // Looks past spaces and sentence punctuation, so "(2):" at the end of a line still ends it.
    size_t rest = after + 1;
    while (rest < text_.size() && (IsSpace(text_[rest]) || IsSentencePunctuation(text_[rest])))
      ++rest;
    const bool endsLine = rest == text_.size();
    const bool amongWords = tokens_.empty() || tokens_.back().kind == TokenKind::Word;
    // After a sign the bracket holds a number of the sum: "4 + (4)".
    const bool afterOperand =
        amongWords || tokens_.back().kind == TokenKind::Number ||
        tokens_.back().kind == TokenKind::X || tokens_.back().kind == TokenKind::Y ||
        tokens_.back().kind == TokenKind::CloseBracket || tokens_.back().kind == TokenKind::Squared;
    if (!afterOperand) return false;
    // Tells a label from a factor after an operand. In "س+ص=5 (1)" the space sets the bracket
    // apart, while in "2(3)" it touches the 2 and multiplies.
    const bool setApart = cursor_ == 0 || IsSpace(text_[cursor_ - 1]) ||
                          text_[cursor_ - 1] == U'.' || IsMinus(text_[cursor_ - 1]);
    const bool spaceAfter =
        after + 1 < text_.size() && (IsSpace(text_[after + 1]) || text_[after + 1] == U':');
    // "∴ (3) - 2ص = 1": a sign after the bracket makes it a number of the sum.
    const bool signAfter = rest < text_.size() && SignKind(text_[rest]) != TokenKind::Word &&
                           SignKind(text_[rest]) != TokenKind::OpenBracket &&
                           SignKind(text_[rest]) != TokenKind::Comma;
    // Asked separately because SignKind does not report minus signs.
    const bool minusAfter = rest < text_.size() && IsMinus(text_[rest]);
    if (signAfter || minusAfter) return false;
    // After an equation a label needs the end of the line and a gap before it. Among words the end
    // of the line is enough, or else a space or colon after the bracket.
    return (endsLine && (setApart || amongWords)) || (amongWords && spaceAfter);
  }

  // Call it after AtLabel has said yes: the loop looks for the closing bracket without testing for
  // the end of the text. No token is left behind.
  void SkipLabel() {
    while (text_[cursor_] != U')') ++cursor_;
    ++cursor_;
  }
  // A row of asterisks is drawn under a heading; a lone one multiplies.
  void ReadAsterisks() {
    size_t end = cursor_;
    while (end < text_.size() && text_[end] == U'*') ++end;
    // Emitted while the cursor is still on the asterisk, so the position is right. Two or more
    // leave no token.
    if (end - cursor_ == 1) Emit(TokenKind::Times);
    cursor_ = end;
  }

  size_t SkipSpaces(size_t index) const {
    while (index < text_.size() && IsSpace(text_[index])) ++index;
    return index;
  }

  // "-------(1)" labels an equation and "---الحل---" frames a heading; a lone minus subtracts.
  void ReadMinus() {
    size_t end = cursor_;
    while (end < text_.size() && IsMinus(text_[end])) ++end;
    // One or two signs are each a Minus, so "--3" subtracts twice; from three on they are a drawn
    // line and give no token.
    if (end - cursor_ < 3) {
      for (; cursor_ < end; ++cursor_) Emit(TokenKind::Minus);
      return;
    }
    cursor_ = end;
    const size_t bracket = SkipSpaces(cursor_);
    // The cursor is already past the line, so returning here leaves an ordinary bracket such as
    // "(س+1)" for ReadNext.
    if (bracket >= text_.size() || text_[bracket] != U'(') return;
    const size_t digits = SkipSpaces(bracket + 1);
    size_t after = digits;
    while (DigitAt(after)) ++after;
    const bool hasDigits = after > digits;
    after = SkipSpaces(after);
    if (hasDigits && after < text_.size() && text_[after] == U')') cursor_ = after + 1;
  }

  // x and y as the pupil may write them in Latin letters; any other Latin word is words.
  void ReadLatinWord() {
    const int position = Position();
    std::u32string word;
    for (; cursor_ < text_.size() && IsLatinLetter(text_[cursor_]); ++cursor_)
      word += static_cast<char32_t>(std::tolower(static_cast<int>(text_[cursor_])));
    // The whole word is compared in lower case, so "X" counts but "xy" stays a word, unlike "سص",
    // which ReadWord splits into two unknowns.
    if (word == U"x" || word == U"y") {
      tokens_.push_back({word == U"x" ? TokenKind::X : TokenKind::Y, position});
      return;
    }
    // The end is given because the default would cover one character.
    tokens_.push_back({TokenKind::Word, position, word, -1, Position()});
  }

  void ReadNumber() {
    const int position = Position();
    std::string digits;
    int decimals = 0;
    bool point = false;
    // Digits of any script become ASCII for ParseDecimal. A second point ends the number, so
    // "1.2.3" is read as 1.2 and then .3.
    for (; cursor_ < text_.size(); ++cursor_) {
      const char32_t character = text_[cursor_];
      if (DigitValue(character) >= 0) {
        digits += static_cast<char>('0' + DigitValue(character));
        if (point) ++decimals;
      } else if (IsDecimalPoint(character) && !point && DigitAt(cursor_ + 1)) {
        digits += '.';
        point = true;
      } else {
        break;
      }
    }
    Rational value = *ParseDecimal(digits);
    if (const auto exponent = ReadExponent()) {
      for (int power = 0; power < std::abs(*exponent); ++power) {
        if (*exponent > 0)
          value *= 10;
        else
          value /= 10;
      }
      // An exponent shifts the places written: "1.5E-3" has 1+3=4 decimals. The count can go below
      // zero: "1.39582E+07" has 5-7=-2, as its last two digits were not written.
      decimals -= *exponent;
    }
    // Stored before the token is made, so the index is the new size less one.
    numbers_.push_back({value, decimals, position});
    tokens_.push_back(
        {TokenKind::Number, position, {}, static_cast<int>(numbers_.size()) - 1, Position()});
  }

  // "1.39582E+07", "3E-05": the program writes large and small numbers with an exponent. One
  // of more than two digits is no number of these equations.
  std::optional<int> ReadExponent() {
    if (cursor_ >= text_.size() || (text_[cursor_] != U'E' && text_[cursor_] != U'e'))
      return std::nullopt;
    // Works on a local index and moves cursor_ on success alone, so the "e" of a refused exponent
    // is still there to be read as a letter.
    size_t at = cursor_ + 1;
    int sign = 1;
    if (at < text_.size() && (text_[at] == U'+' || IsMinus(text_[at])))
      sign = text_[at++] == U'+' ? 1 : -1;
    int exponent = 0, digits = 0;
    // Stopping at three digits keeps the sum from overflowing, and refusing the third limits
    // ReadNumber to 99 multiplications or divisions.
    for (; DigitAt(at) && digits < 3; ++at, ++digits)
      exponent = exponent * 10 + DigitValue(text_[at]);
    if (digits == 0 || digits > 2 || DigitAt(at)) return std::nullopt;
    cursor_ = at;
    return sign * exponent;
  }

  void ReadWord() {
    // Vowel marks are left out of the word but still take up places in the text, so positions
    // keeps where each kept letter stood. ReadNext calls this on a letter, so there is at least
    // one.
    std::u32string word;
    std::vector<int> positions;
    for (;
         cursor_ < text_.size() && (IsArabicLetter(text_[cursor_]) || IsVowelMark(text_[cursor_]));
         ++cursor_) {
      if (IsVowelMark(text_[cursor_])) continue;
      word += CommonSpelling(text_[cursor_]);
      positions.push_back(Position());
    }
    // Adjacent unknowns are a product: "سص" gives an X and a Y, each at its own position.
    if (std::all_of(word.begin(), word.end(), IsUnknownLetter)) {
      for (size_t index = 0; index < word.size(); ++index)
        EmitUnknown(word[index], positions[index]);
      return;
    }
    // In "اذاص=3" the word "اذا" runs from 1 to its end at 4, where the unknown starts. The rest
    // must be a known connective, so "الاساس" stays whole although it ends in س.
    if (word.size() > 1 && IsUnknownLetter(word.back()) &&
        IsConnective(word.substr(0, word.size() - 1))) {
      tokens_.push_back({TokenKind::Word, positions.front(), word.substr(0, word.size() - 1), -1,
                         positions[positions.size() - 2] + 1});
      EmitUnknown(word.back(), positions.back());
      return;
    }
    if (word.size() > 1 && IsUnknownLetter(word.front()) && IsConnective(word.substr(1))) {
      EmitUnknown(word.front(), positions.front());
      tokens_.push_back({TokenKind::Word, positions[1], word.substr(1), -1, positions.back() + 1});
      return;
    }
    tokens_.push_back({TokenKind::Word, positions.front(), word, -1, positions.back() + 1});
  }

  void EmitUnknown(char32_t letter, int position) {
    tokens_.push_back({letter == kLetterOfX ? TokenKind::X : TokenKind::Y, position});
  }

  const std::u32string& text_;
  std::vector<WrittenNumber>& numbers_;
  Tokens tokens_;
  size_t cursor_ = 0;  // the next character to read
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t index = 0; index < text.size();) {
    const auto lead = static_cast<unsigned char>(text[index]);
    // The leading one bits of the first byte give the length: 110 two bytes, 1110 three, 11110
    // four. A continuation byte in first place gives 0 and is refused.
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    // Also stops a character cut off by the end of the text before its missing bytes are read. The
    // position counts characters decoded so far, not bytes.
    if (length == 0 || index + static_cast<size_t>(length) > text.size())
      throw Unreadable{static_cast<int>(characters.size()) + 1};
    // The mask drops the length bits. For "س", D8 B3, 0xD8 & 0x1F is 0x18; shifted by six and
    // joined with 0x33 it makes 0x633.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int following = 1; following < length; ++following) {
      const auto next = static_cast<unsigned char>(text[index + static_cast<size_t>(following)]);
      if ((next >> 6) != 2) throw Unreadable{static_cast<int>(characters.size()) + 1};
      code = (code << 6) | (next & 0x3F);
    }
    // The shortest form only, and no surrogate or value past Unicode: an overlong "/" such
    // as C0 AF is not a slash.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
      throw Unreadable{static_cast<int>(characters.size()) + 1};
    characters += code;
    index += static_cast<size_t>(length);
  }
  return characters;
}

Tokens Tokenize(const std::u32string& text, std::vector<WrittenNumber>& numbers) {
  return Tokenizer(text, numbers).Run();
}

}  // namespace zanbar::check::detail
