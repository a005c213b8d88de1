// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/notation.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "check/core/characters.h"

namespace zanbar::check::detail {
namespace {

// The text being rewritten, each character with the place it came from.
struct Text {
  std::u32string chars;
  std::vector<int> origin;

  explicit Text(size_t room = 0) {
    chars.reserve(room);
    origin.reserve(room);
  }
  size_t size() const { return chars.size(); }
  void Put(char32_t character, int from) {
    chars += character;
    origin.push_back(from);
  }
  void Put(std::u32string_view text, int from) {
    for (char32_t character : text) Put(character, from);
  }
};

bool IsDigitAt(const std::u32string& text, size_t at) {
  return at < text.size() && DigitValue(text[at]) >= 0;
}

// ---- Signs and letters written in other ways -------------------------------------------------

// The words the notations become, in the reader's own spelling.
constexpr std::u32string_view kThen = U" اذن ";  // a step follows from the one before
constexpr std::u32string_view kOr = U" او ";
constexpr std::u32string_view kAnd = U" و ";
constexpr std::u32string_view kAssume = U" بفرض ";
constexpr std::u32string_view kPutIn = U" بالتعويض عن ";
constexpr std::u32string_view kSolutionSet = U" مجموعة الحل = ";

// A sign written with another character: dashes for minus, full-width forms, a fraction slash,
// the increment sign for Δ, the letters' presentation forms that some keyboards give.
char32_t SignVariant(char32_t character) {
  switch (character) {
    case 0x2010:
    case 0x2011:
    case 0x2014:
    case 0xFE63:
    case 0xFF0D:
      return U'-';
    case 0xFF0B:
      return U'+';
    case 0xFF1D:
      return U'=';
    case 0xFF1A:
    case 0x2236:
      return U':';
    case 0x2044:
      return U'/';
    case 0x2206:
      return 0x0394;  // Δ
    case 0x02C6:
      return U'^';
    case 0x00D8:      // Ø
    case 0x00F8:      // ø
    case 0x03C6:      // φ
    case 0x03D5:      // ϕ
      return 0x2205;  // ∅, the empty set
    default:
      break;
  }
  if (character >= 0xFEB1 && character <= 0xFEB4) return U'س';
  if (character >= 0xFEB9 && character <= 0xFEBC) return U'ص';
  return character;
}

// Arrows and the signs "therefore" and "because" join two steps as a word does.
bool IsConnectiveSign(char32_t character) {
  switch (character) {
    case 0x2190:  // ←
    case 0x2192:  // →
    case 0x2194:  // ↔
    case 0x21D0:  // ⇐
    case 0x21D2:  // ⇒
    case 0x21D4:  // ⇔
    case 0x2234:  // ∴
    case 0x2235:  // ∵
    case 0x27F5:  // ⟵
    case 0x27F6:  // ⟶
    case 0x27F8:  // ⟸
    case 0x27F9:  // ⟹
    case 0x27FA:  // ⟺
      return true;
    default:
      return false;
  }
}

// Marks a pupil adds beside a line that say nothing of it: a tick after a check, an ellipsis.
bool IsDecoration(char32_t character) {
  return character == 0x2713 || character == 0x2714 || character == 0x2611 || character == 0x2026 ||
         character == 0x2025 || character == 0x2022;
}

// "Δ < 0": a comparison is said in words, which the reader takes for a remark.
std::u32string_view ComparisonWords(char32_t character) {
  switch (character) {
    case U'<':
      return U" اصغر من ";
    case U'>':
      return U" اكبر من ";
    case 0x2264:  // ≤
      return U" اصغر من او يساوي ";
    case 0x2265:  // ≥
      return U" اكبر من او يساوي ";
    case 0x2260:  // ≠
      return U" لا يساوي ";
    default:
      return {};
  }
}

// "(E1)", "(L2)": an equation's label with Latin letters before its number, as "(1)".
size_t LabelLetters(const std::u32string& line, size_t at) {
  if (line[at] != U'(') return 0;
  size_t letters = at + 1;
  while (letters < line.size() && IsLatinLetter(line[letters]) && line[letters] != U'x' &&
         line[letters] != U'y' && line[letters] != U'X' && line[letters] != U'Y')
    ++letters;
  if (letters == at + 1 || letters - at > 3 || !IsDigitAt(line, letters)) return 0;
  size_t digits = letters;
  while (IsDigitAt(line, digits)) ++digits;
  return digits < line.size() && line[digits] == U')' ? letters - at - 1 : 0;
}

// "=>", "<=", "<=>", "==>", "->": arrows typed with the keyboard's signs.
size_t TypedArrowLength(const std::u32string& text, size_t at) {
  static constexpr std::array<std::u32string_view, 6> arrows = {U"<=>", U"==>", U"=>",
                                                                U"<=",  U"->",  U"<-"};
  for (const auto arrow : arrows)
    if (text.compare(at, arrow.size(), arrow) == 0) return arrow.size();
  return 0;
}

bool IsWordCharacter(char32_t character);

size_t SkipSpacesIn(const std::u32string& text, size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

// The last character before `at` that is not a space; NUL at the start.
char32_t Before(const std::u32string& text, size_t at) {
  while (at > 0 && IsSpace(text[at - 1])) --at;
  return at == 0 ? U'\0' : text[at - 1];
}

bool IsDigit(char32_t character) { return DigitValue(character) >= 0; }

// "E1 + E2", "L1 × 2": an equation named by a Latin letter and its number, as "(1)".
size_t BareLabelLength(const std::u32string& line, size_t at) {
  const char32_t letter = line[at];
  if (letter != U'E' && letter != U'e' && letter != U'L' && letter != U'l') return 0;
  if (at > 0 && (IsLatinLetter(line[at - 1]) || IsDigit(line[at - 1]))) return 0;
  size_t end = at + 1;
  while (IsDigitAt(line, end)) ++end;
  if (end == at + 1 || end - at > 3) return 0;
  if (end < line.size() && (IsLatinLetter(line[end]) || line[end] == U'.' || line[end] == U','))
    return 0;
  return end - at;
}

// "4 : 2", "4:2": the colon divides, as some schools write it, where a number stands on each
// side and the colon is not set after the first as punctuation is ("عند س = 2: ...").
bool IsDividingColon(const std::u32string& line, size_t at) {
  if (line[at] != U':' || !IsDigit(Before(line, at))) return false;
  const size_t next = SkipSpacesIn(line, at + 1);
  if (next >= line.size() || !IsDigit(line[next])) return false;
  // Not "E2 : 3x = 6", "L1 × 2 : 4x + 2y": a label before it, a term of an equation after it.
  size_t digits = at;
  while (digits > 0 && (IsSpace(line[digits - 1]) || IsDigit(line[digits - 1]))) --digits;
  if (digits > 0 && IsLatinLetter(line[digits - 1])) return false;
  size_t after = next;
  while (after < line.size() && (IsDigit(line[after]) || line[after] == U'.')) ++after;
  after = SkipSpacesIn(line, after);
  if (after < line.size() && (IsWordCharacter(line[after]) || line[after] == U'(')) return false;
  const bool spaceBefore = at > 0 && IsSpace(line[at - 1]);
  const bool spaceAfter = next > at + 1;
  return spaceBefore == spaceAfter;
}

// "2 x 3": a Latin x set apart between two numbers multiplies them; no one writes a number
// after the unknown it multiplies.
bool IsTimesLetter(const std::u32string& line, size_t at) {
  if ((line[at] != U'x' && line[at] != U'X') || at == 0 || !IsSpace(line[at - 1]) ||
      at + 1 >= line.size() || !IsSpace(line[at + 1]))
    return false;
  const char32_t before = Before(line, at);
  const size_t next = SkipSpacesIn(line, at + 1);
  return (IsDigit(before) || before == U')') && next < line.size() && IsDigit(line[next]);
}

Text Signs(const std::u32string& line) {
  Text out(line.size() + 16);
  for (size_t at = 0; at < line.size();) {
    const int from = static_cast<int>(at) + 1;
    if (const size_t label = BareLabelLength(line, at)) {
      out.Put(U'(', from);
      for (size_t digit = at + 1; digit < at + label; ++digit) out.Put(line[digit], from);
      out.Put(U')', from);
      at += label;
      continue;
    }
    if (IsTimesLetter(line, at)) {
      out.Put(U'×', from);
      ++at;
      continue;
    }
    if (const size_t arrow = TypedArrowLength(line, at)) {
      out.Put(kThen, from);
      at += arrow;
      continue;
    }
    if (const size_t letters = LabelLetters(line, at)) {
      out.Put(U'(', from);
      at += letters + 1;
      continue;
    }
    if (const auto words = ComparisonWords(line[at]); !words.empty()) {
      out.Put(words, from);
      ++at;
      continue;
    }
    const char32_t character = SignVariant(line[at]);
    if (IsConnectiveSign(character))
      out.Put(kThen, from);
    else if (IsDecoration(character))
      out.Put(U' ', from);
    else
      out.Put(character, from);
    ++at;
  }
  return out;
}

// ---- The decimal comma -----------------------------------------------------------------------

// A comma right between two digits, "2,5": a decimal comma or a tight separator.
bool IsTightComma(const std::u32string& text, size_t at) {
  return text[at] == U',' && at > 0 && IsDigitAt(text, at - 1) && IsDigitAt(text, at + 1);
}

bool IsSeparator(const std::u32string& text, size_t at) {
  const char32_t character = text[at];
  return character == U'،' || character == U';' || character == U'؛' ||
         (character == U',' && !IsTightComma(text, at));
}

bool IsOpening(char32_t character) {
  return character == U'(' || character == U'{' || character == U'[';
}
bool IsClosing(char32_t character) {
  return character == U')' || character == U'}' || character == U']';
}

// Whether the brackets around the comma hold another separator at their own level: "(2,5 ; 1)"
// does, so its comma is a decimal one; in "(2,1)" or "{2,3}" the comma is what separates.
bool BracketsSeparateElsewhere(const std::u32string& text, size_t comma, bool decimalsBefore) {
  size_t open = comma;
  for (int depth = 0; open-- > 0;) {
    if (IsClosing(text[open])) ++depth;
    if (IsOpening(text[open]) && depth-- == 0) break;
  }
  if (open == static_cast<size_t>(-1)) return true;  // no bracket around it
  // A set of one value in a working that writes decimal commas: "{8,6}" after "x = 8,6".
  if (text[open] == U'{' && decimalsBefore) return true;
  for (size_t at = open + 1, depth = 0; at < text.size(); ++at) {
    if (IsOpening(text[at])) ++depth;
    if (IsClosing(text[at]) && depth-- == 0) break;
    if (depth == 0 && at != comma && (IsSeparator(text, at) || IsTightComma(text, at))) return true;
  }
  return false;
}

// "2,5" is two and a half where it cannot be read otherwise: a comma between two digits with no
// space, in a working whose earlier lines never separated with a comma written that way (with no
// space: "(2,1)", "x=2,y=1"; a comma set apart by a space, "a = 1 , b = 3", is a separator
// no one confuses with a decimal comma), and not the only thing that separates inside its
// brackets ("{2,3}" lists two values; "{−0,38 , −2,62}" two decimals).
Text DecimalCommas(Text text, const WorkingHabits& habits, bool& read) {
  if (habits.commaSeparates) return text;
  const std::u32string written = text.chars;
  for (size_t at = 0; at < written.size(); ++at)
    if (IsTightComma(written, at) && BracketsSeparateElsewhere(written, at, habits.decimalComma)) {
      text.chars[at] = U'.';
      read = true;
    }
  return text;
}

// ---- Words -----------------------------------------------------------------------------------

// The Latin letters with accents that French words bring, without them.
char32_t WithoutAccent(char32_t character) {
  if (character < 0xC0 || character > 0xFF) return character;
  static constexpr std::u32string_view accented = U"àâäáéèêëîïíôöóùûüúçÀÂÄÁÉÈÊËÎÏÍÔÖÓÙÛÜÚÇ";
  static constexpr std::u32string_view plain = U"aaaaeeeeiiiooouuuucAAAAEEEEIIIOOOUUUUC";
  const size_t at = accented.find(character);
  return at == std::u32string_view::npos ? character : plain[at];
}

bool IsApostrophe(char32_t character) { return character == U'\'' || character == 0x2019; }

bool IsWordCharacter(char32_t character) {
  return IsArabicLetter(character) || IsVowelMark(character) ||
         IsLatinLetter(WithoutAccent(character)) || IsApostrophe(character);
}

// The word starting at `at` in one spelling: Arabic letters as the tokenizer spells them, Latin
// ones in small letters without accents or apostrophes.
std::u32string WordAt(const std::u32string& text, size_t at, size_t& end) {
  std::u32string word;
  for (end = at; end < text.size() && IsWordCharacter(text[end]); ++end) {
    const char32_t character = text[end];
    if (IsVowelMark(character) || IsApostrophe(character)) continue;
    const char32_t plain = WithoutAccent(character);
    word += IsLatinLetter(plain) ? static_cast<char32_t>(plain | 0x20) : CommonSpelling(plain);
  }
  return word;
}

enum class Family {
  SolutionSet,  // followed by "=", ":" or "{"
  Connective,
  Or,
  And,
  Assumption,
  PutIn,        // followed by an unknown and "=": the value put in for a check
  Coefficient,  // a Latin a, b or c followed by "="
  Side,         // "L.H.S", "R.H.S": a side of the equation named in a check
};

struct WordRow {
  Family family;
  std::u32string_view words;  // the spelling, words set apart by spaces
};

// Each school's words for the same things, in the one spelling WordAt gives.
constexpr WordRow kWords[] = {
    {Family::SolutionSet, U"مجموعه الحل"},
    {Family::SolutionSet, U"مجموعه الحلول"},
    {Family::SolutionSet, U"م ح"},
    {Family::SolutionSet, U"ح م"},
    {Family::SolutionSet, U"ح"},
    {Family::SolutionSet, U"s"},
    {Family::SolutionSet, U"sol"},
    {Family::SolutionSet, U"ensemble des solutions"},
    {Family::SolutionSet, U"lensemble des solutions"},
    {Family::SolutionSet, U"solution set"},
    {Family::Connective, U"donc"},
    {Family::Connective, U"alors"},
    {Family::Connective, U"dou"},
    {Family::Connective, U"so"},
    {Family::Connective, U"then"},
    {Family::Connective, U"hence"},
    {Family::Connective, U"thus"},
    {Family::Connective, U"therefore"},
    {Family::Or, U"or"},
    {Family::Or, U"ou"},
    {Family::And, U"and"},
    {Family::And, U"et"},
    {Family::Assumption, U"on pose"},
    {Family::Assumption, U"posons"},
    {Family::Assumption, U"let"},
    {Family::Assumption, U"soit"},
    {Family::Assumption, U"suppose"},
    {Family::Assumption, U"assume"},
    {Family::Assumption, U"take"},
    {Family::Assumption, U"ناخذ"},
    {Family::Assumption, U"لناخذ"},
    {Family::Assumption, U"خذ"},
    {Family::Assumption, U"باخذ"},
    {Family::Assumption, U"نضع"},
    {Family::Assumption, U"لنضع"},
    {Family::PutIn, U"عند"},
    {Family::PutIn, U"لما"},
    {Family::PutIn, U"بالتعويض"},
    {Family::PutIn, U"وبالتعويض"},
    {Family::PutIn, U"التحقق"},
    {Family::PutIn, U"للتحقق"},
    {Family::PutIn, U"تحقق"},
    {Family::PutIn, U"when"},
    {Family::PutIn, U"for"},
    {Family::PutIn, U"pour"},
    {Family::PutIn, U"si"},
    {Family::PutIn, U"if"},
    {Family::Side, U"l h s"},
    {Family::Side, U"lhs"},
    {Family::Side, U"r h s"},
    {Family::Side, U"rhs"},
    {Family::Coefficient, U"a"},
    {Family::Coefficient, U"b"},
    {Family::Coefficient, U"c"},
};

size_t SkipSpaces(const std::u32string& text, size_t at, bool dots = false) {
  while (at < text.size() && (IsSpace(text[at]) || (dots && text[at] == U'.'))) ++at;
  return at;
}

bool IsUnknownWord(const std::u32string& word) {
  return word == U"س" || word == U"ص" || word == U"x" || word == U"y";
}

// Where the row's words end when they are written from `at`; nullopt when they are not.
std::optional<size_t> MatchWords(const std::u32string& text, size_t at, const WordRow& row) {
  const bool dots = row.family == Family::SolutionSet || row.family == Family::Side;  // "م.ح"
  size_t end = at;
  for (size_t from = 0; from < row.words.size();) {
    size_t space = row.words.find(U' ', from);
    if (space == std::u32string_view::npos) space = row.words.size();
    if (from > 0) end = SkipSpaces(text, end, dots);
    if (end >= text.size() || !IsWordCharacter(text[end])) return std::nullopt;
    size_t wordEnd = end;
    if (WordAt(text, end, wordEnd) != row.words.substr(from, space - from)) return std::nullopt;
    end = wordEnd;
    from = space + 1;
  }
  return end;
}

// What the words become, and how much of the text after them goes with them; nullopt when
// what follows them is not what the family needs.
std::optional<std::u32string_view> Replacement(const std::u32string& text, const WordRow& row,
                                               size_t& end) {
  const Family family = row.family;
  const size_t next = SkipSpaces(text, end, family == Family::SolutionSet);
  const char32_t after = next < text.size() ? text[next] : U'\0';
  switch (family) {
    case Family::SolutionSet: {
      if (after == U'{') return end = next, kSolutionSet;
      if (after != U'=' && after != U':') return std::nullopt;
      // "ح" and "S" alone name the set only before one: "S = {2}", not "L.H.S = 7".
      const size_t set = SkipSpaces(text, next + 1);
      if (row.words.size() == 1 &&
          (set >= text.size() || (text[set] != U'{' && text[set] != 0x2205)))
        return std::nullopt;
      return end = next + 1, kSolutionSet;
    }
    case Family::Connective:
      return kThen;
    case Family::Or:
      return kOr;
    case Family::And:
      return kAnd;
    case Family::Assumption:
      return kAssume;
    case Family::PutIn: {
      size_t unknownEnd = next;
      if (next >= text.size() || !IsUnknownWord(WordAt(text, next, unknownEnd)))
        return std::nullopt;
      if (SkipSpaces(text, unknownEnd) >= text.size() || text[SkipSpaces(text, unknownEnd)] != U'=')
        return std::nullopt;
      return kPutIn;
    }
    case Family::Side:
      return row.words.front() == U'l' ? U" الطرف الايمن " : U" الطرف الايسر ";
    case Family::Coefficient:
      if (after != U'=') return std::nullopt;
      {
        static constexpr std::u32string_view names[] = {U" أ", U" ب", U" ج"};
        return names[text[end - 1] == U'a' || text[end - 1] == U'A'   ? 0
                     : text[end - 1] == U'b' || text[end - 1] == U'B' ? 1
                                                                      : 2];
      }
  }
  return std::nullopt;
}

// "س ∈ {2، 3}": the unknown and the sign name the solution set.
std::optional<size_t> MemberOf(const std::u32string& text, size_t at) {
  size_t end = at;
  if (!IsUnknownWord(WordAt(text, at, end))) return std::nullopt;
  const size_t sign = SkipSpaces(text, end);
  if (sign < text.size() && text[sign] == 0x2208) return sign + 1;
  return std::nullopt;
}

// "(س، ص) = (2، 1)", "(x ; y) = (2 ; 1)": the pair of unknowns names the solution.
std::optional<size_t> PairOfUnknowns(const std::u32string& text, size_t at) {
  if (text[at] != U'(') return std::nullopt;
  size_t end = SkipSpaces(text, at + 1);
  for (int unknown = 0; unknown < 2; ++unknown) {
    if (end >= text.size() || !IsWordCharacter(text[end])) return std::nullopt;
    size_t wordEnd = end;
    if (!IsUnknownWord(WordAt(text, end, wordEnd))) return std::nullopt;
    end = SkipSpaces(text, wordEnd);
    const char32_t expected = unknown == 0 ? U',' : U')';
    const bool separator = unknown == 0 && end < text.size() &&
                           (text[end] == U'،' || text[end] == U';' || text[end] == U'؛');
    if (end >= text.size() || (text[end] != expected && !separator)) return std::nullopt;
    end = SkipSpaces(text, end + 1);
  }
  if (end >= text.size() || text[end] != U'=') return std::nullopt;
  return end + 1;
}

// "(بطرح 3)", "(par addition)": words in brackets say what a step does; they claim nothing.
std::optional<size_t> Comment(const std::u32string& text, size_t at) {
  if (text[at] != U'(') return std::nullopt;
  const size_t first = SkipSpaces(text, at + 1);
  if (first >= text.size() || !IsWordCharacter(text[first])) return std::nullopt;
  size_t wordEnd = first;
  const std::u32string word = WordAt(text, first, wordEnd);
  if (IsUnknownWord(word) || word.size() < 2) return std::nullopt;
  for (size_t end = wordEnd; end < text.size(); ++end) {
    if (text[end] == U'(' || text[end] == U'=') return std::nullopt;
    if (text[end] == U')') return end + 1;
  }
  return std::nullopt;
}

Text Words(const Text& text) {
  const std::u32string& chars = text.chars;
  Text out(chars.size() + 16);
  for (size_t at = 0; at < chars.size();) {
    if (const auto end = PairOfUnknowns(chars, at)) {
      out.Put(kSolutionSet, text.origin[at]);
      at = *end;
      continue;
    }
    if (const auto end = Comment(chars, at)) {
      out.Put(U' ', text.origin[at]);
      at = *end;
      continue;
    }
    const bool wordStart =
        IsWordCharacter(chars[at]) && (at == 0 || !IsWordCharacter(chars[at - 1]));
    if (!wordStart) {
      // A Latin letter with an accent is read without it; an apostrophe inside a word is dropped.
      if (!IsApostrophe(chars[at])) out.Put(WithoutAccent(chars[at]), text.origin[at]);
      ++at;
      continue;
    }
    if (const auto end = MemberOf(chars, at)) {
      out.Put(kSolutionSet, text.origin[at]);
      at = *end;
      continue;
    }
    bool replaced = false;
    size_t firstEnd = at;
    const std::u32string first = WordAt(chars, at, firstEnd);
    for (const WordRow& row : kWords) {
      if (row.words.substr(0, row.words.find(U' ')) != first) continue;
      auto end = MatchWords(chars, at, row);
      if (!end) continue;
      const auto replacement = Replacement(chars, row, *end);
      if (!replacement) continue;
      out.Put(*replacement, text.origin[at]);
      at = *end;
      replaced = true;
      break;
    }
    if (replaced) continue;
    size_t end = at;
    WordAt(chars, at, end);
    for (; at < end; ++at)
      if (!IsApostrophe(chars[at])) out.Put(WithoutAccent(chars[at]), text.origin[at]);
  }
  return out;
}

// ":" between two steps joins them as a word does: "عند س = 2: 2×2+3 = 7"; between two numbers
// it may divide, but not after the value a check puts in ("pour x = 3 : 3² ...").
Text Colons(Text text) {
  if (text.chars.find(U':') == std::u32string::npos) return text;
  Text out(text.size() + 16);
  const auto putIn = std::min(text.chars.find(kPutIn.substr(1, kPutIn.size() - 2)),
                              text.chars.find(kAssume.substr(1, kAssume.size() - 2)));
  for (size_t at = 0; at < text.size(); ++at) {
    const bool afterValuePutIn = putIn < at;
    if (text.chars[at] == U':' && IsDividingColon(text.chars, at) && !afterValuePutIn)
      out.Put(U'÷', text.origin[at]);
    else if (text.chars[at] == U':')
      out.Put(kThen, text.origin[at]);
    else
      out.Put(text.chars[at], text.origin[at]);
  }
  return out;
}

// ---- Formulas written with the coefficients' names -------------------------------------------

bool IsCoefficientLetter(char32_t character) {
  return character == U'ا' || character == U'أ' || character == U'إ' || character == U'ب' ||
         character == U'ج' || character == U'a' || character == U'b' || character == U'c' ||
         character == 0x0394;
}

bool IsFormulaSign(char32_t character) {
  static constexpr std::u32string_view signs = U"²^-−–+±√()[]/÷×*.·";
  return signs.find(character) != std::u32string_view::npos;
}

// "ب² - 4أج", "b^2-4ac", "(-ب ± √Δ)/2أ": a side written with the coefficients' names only,
// as the formula is learnt; its numbers follow on the next side.
bool IsFormulaSide(std::u32string_view side, bool& discriminant) {
  int letters = 0;
  bool powerOrRoot = false, four = false, b = false, c = false;
  for (char32_t character : side) {
    if (IsCoefficientLetter(character)) {
      ++letters;
      b = b || character == U'ب' || character == U'b';
      c = c || character == U'ج' || character == U'c';
    } else if (DigitValue(character) >= 0) {
      four = four || DigitValue(character) == 4;
    } else if (IsFormulaSign(character)) {
      powerOrRoot = powerOrRoot || character == U'²' || character == U'^' || character == U'√' ||
                    character == U'±';
    } else if (!IsSpace(character) && !IsVowelMark(character)) {
      return false;
    }
  }
  discriminant = four && b && c;
  // ب is in both formulas; "√Δ" alone names a quantity.
  return b && (letters >= 2 || powerOrRoot);
}

Text FormulaSides(Text text) {
  // Both formulas hold ب.
  if (text.chars.find(U'ب') == std::u32string::npos &&
      text.chars.find(U'b') == std::u32string::npos)
    return text;
  std::vector<size_t> equals;
  for (size_t at = 0; at < text.size(); ++at)
    if (text.chars[at] == U'=') equals.push_back(at);
  if (equals.empty()) return text;
  // The sides: [start, end) between the signs.
  std::vector<std::pair<size_t, size_t>> sides;
  size_t start = 0;
  for (size_t sign : equals) sides.emplace_back(start, sign), start = sign + 1;
  sides.emplace_back(start, text.size());
  std::vector<bool> dropped(text.size(), false);
  std::optional<size_t> nameAt;  // a first side that is the discriminant's formula
  for (size_t side = 0; side < sides.size(); ++side) {
    const auto [from, to] = sides[side];
    bool discriminant = false;
    if (!IsFormulaSide(std::u32string_view(text.chars).substr(from, to - from), discriminant))
      continue;
    const bool first = side == 0;
    // Dropped with the "=" after it; the last side with the "=" before it.
    const size_t dropFrom = side + 1 < sides.size() ? from : from - 1;
    const size_t dropTo = side + 1 < sides.size() ? to + 1 : to;
    for (size_t at = dropFrom; at < dropTo; ++at) dropped[at] = true;
    if (first && discriminant) nameAt = from;
  }
  if (!nameAt && std::find(dropped.begin(), dropped.end(), true) == dropped.end()) return text;
  Text out(text.size() + 8);
  for (size_t at = 0; at < text.size(); ++at) {
    if (nameAt && at == *nameAt) out.Put(U"المميز =", text.origin[at]);
    if (!dropped[at]) out.Put(text.chars[at], text.origin[at]);
  }
  return out;
}

}  // namespace

int NormalisedLine::OriginOf(int position) const {
  if (origin.empty()) return position;
  const size_t at = static_cast<size_t>(std::max(position, 1) - 1);
  if (at < origin.size()) return origin[at];
  return origin.back() + 1;
}

NormalisedLine Normalise(const std::u32string& line, const WorkingHabits& habits) {
  bool decimalComma = false;
  const Text text = FormulaSides(Colons(Words(DecimalCommas(Signs(line), habits, decimalComma))));
  return {text.chars, text.origin, decimalComma};
}

bool SeparatesWithComma(const std::u32string& line, const WorkingHabits& habits) {
  for (size_t at = 0; at < line.size(); ++at) {
    if (line[at] != U',') continue;
    const bool spaced =
        (at > 0 && IsSpace(line[at - 1])) || (at + 1 < line.size() && IsSpace(line[at + 1]));
    if (!spaced &&
        (!IsTightComma(line, at) || !BracketsSeparateElsewhere(line, at, habits.decimalComma)))
      return true;
  }
  return false;
}

}  // namespace zanbar::check::detail
