#include "check/core/line_parser.h"

#include <algorithm>
#include <array>

namespace zanbar::check {
namespace {

enum class Tok {
  Number,
  X,
  Y,
  Plus,
  Minus,
  Times,
  Divide,
  Open,
  Close,
  OpenBrace,
  CloseBrace,
  Equals,
  Comma,
  Word
};

struct Token {
  Tok kind;
  int position;
  std::u32string word{};  // Word: the word with its letter variants made one
  int leaf = -1;
};

struct Unreadable {
  int position;
};

constexpr char32_t kSeen = U'س';
constexpr char32_t kSad = U'ص';

// The characters of a UTF-8 text; a byte that is not UTF-8 makes the line unreadable there.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size())
      throw Unreadable{static_cast<int>(out.size()) + 1};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next >> 6) != 2) throw Unreadable{static_cast<int>(out.size()) + 1};
      code = (code << 6) | (next & 0x3F);
    }
    out += code;
    i += static_cast<size_t>(length);
  }
  return out;
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0 || c == 0xFEFF ||
         c == 0x061C || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x2066 && c <= 0x2069);
}

// Vowel marks and the stretching stroke change nothing.
bool IsMark(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0640; }

bool IsLetter(char32_t c) {
  return (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A) ||
         (c >= 0x0671 && c <= 0x06D3) || (c >= 0x06FA && c <= 0x06FC);
}

int DigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= 0x0660 && c <= 0x0669) return static_cast<int>(c - 0x0660);
  if (c >= 0x06F0 && c <= 0x06F9) return static_cast<int>(c - 0x06F0);
  return -1;
}

bool IsDecimalPoint(char32_t c) { return c == U'.' || c == 0x066B; }
bool IsMinus(char32_t c) { return c == U'-' || c == 0x2212 || c == 0x2013; }

// One spelling for the letters pupils write in several ways.
char32_t Plain(char32_t c) {
  switch (c) {
    case U'أ':
    case U'إ':
    case U'آ':
    case 0x0671:
      return U'ا';
    case U'ى':
    case 0x06CC:
      return U'ي';
    case U'ة':
      return U'ه';
    case 0x06A9:
      return U'ك';
    default:
      return c;
  }
}

// Words an unknown may be glued to: "اذاص=3", "أوس=2".
bool IsConnective(const std::u32string& word) {
  static const std::array<std::u32string, 11> words = {U"اذا", U"او", U"ان",  U"و",   U"ف", U"فان",
                                                       U"اذن", U"اي", U"بما", U"لان", U"ثم"};
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsUnknownLetter(char32_t c) { return c == kSeen || c == kSad; }

class Lexer {
 public:
  Lexer(const std::u32string& text, std::vector<Leaf>& leaves) : s_(text), leaves_(leaves) {}

  std::vector<Token> Run() {
    while (i_ < s_.size()) Next();
    return tokens_;
  }

 private:
  int Position() const { return static_cast<int>(i_) + 1; }
  void Emit(Tok kind) { tokens_.push_back({kind, Position()}); }

  void Next() {
    const char32_t c = s_[i_];
    if (IsSpace(c) || IsMark(c)) return void(++i_);
    if (DigitValue(c) >= 0 ||
        (IsDecimalPoint(c) && i_ + 1 < s_.size() && DigitValue(s_[i_ + 1]) >= 0))
      return ReadNumber();
    if (IsLetter(c)) return ReadWord();
    if (IsMinus(c)) return ReadMinus();
    if (c == U'*') return Stars();
    if (c == U'_') {
      while (i_ < s_.size() && s_[i_] == U'_') ++i_;  // a rule drawn under the working
      return;
    }
    Tok kind;
    switch (c) {
      case U'+':
        kind = Tok::Plus;
        break;
      case U'×':
      case 0xB7:
      case 0x2219:
      case 0x22C5:
        kind = Tok::Times;
        break;
      case U'÷':
      case U'/':
      case 0x2215:
        kind = Tok::Divide;
        break;
      case U'(':
      case U'[':
        kind = Tok::Open;
        break;
      case U')':
      case U']':
        kind = Tok::Close;
        break;
      case U'{':
        kind = Tok::OpenBrace;
        break;
      case U'}':
        kind = Tok::CloseBrace;
        break;
      case U'=':
        kind = Tok::Equals;
        break;
      case U'،':
      case U',':
      case U'؛':
      case U';':
        kind = Tok::Comma;
        break;
      case U'.':
      case U':':
      case U'!':
      case U'?':
      case U'؟':
      case U'"':
      case U'«':
      case U'»':
      case 0x06D4:
        return void(++i_);  // the punctuation of the sentences around the working
      default:
        throw Unreadable{Position()};
    }
    Emit(kind);
    ++i_;
  }

  // A row of asterisks is drawn under a heading; a lone one multiplies.
  void Stars() {
    size_t end = i_;
    while (end < s_.size() && s_[end] == U'*') ++end;
    if (end - i_ == 1) Emit(Tok::Times);
    i_ = end;
  }

  // "-------(1)" labels an equation and "---الحل---" frames a heading; a lone minus subtracts.
  void ReadMinus() {
    size_t end = i_;
    while (end < s_.size() && IsMinus(s_[end])) ++end;
    if (end - i_ < 3) {
      for (; i_ < end; ++i_) Emit(Tok::Minus);
      return;
    }
    i_ = end;
    size_t j = i_;
    while (j < s_.size() && IsSpace(s_[j])) ++j;
    if (j < s_.size() && s_[j] == U'(') {
      size_t k = j + 1;
      while (k < s_.size() && IsSpace(s_[k])) ++k;
      const size_t digits = k;
      while (k < s_.size() && DigitValue(s_[k]) >= 0) ++k;
      const bool number = k > digits;
      while (k < s_.size() && IsSpace(s_[k])) ++k;
      if (number && k < s_.size() && s_[k] == U')') i_ = k + 1;
    }
  }

  void ReadNumber() {
    const int position = Position();
    std::string digits;
    int decimals = 0;
    bool point = false;
    for (; i_ < s_.size(); ++i_) {
      const char32_t c = s_[i_];
      if (DigitValue(c) >= 0) {
        digits += static_cast<char>('0' + DigitValue(c));
        if (point) ++decimals;
      } else if (IsDecimalPoint(c) && !point && i_ + 1 < s_.size() && DigitValue(s_[i_ + 1]) >= 0) {
        digits += '.';
        point = true;
      } else {
        break;
      }
    }
    leaves_.push_back({*ParseDecimal(digits), decimals, position});
    tokens_.push_back({Tok::Number, position, {}, static_cast<int>(leaves_.size()) - 1});
  }

  void ReadWord() {
    std::u32string word;
    std::vector<int> positions;
    for (; i_ < s_.size() && (IsLetter(s_[i_]) || IsMark(s_[i_])); ++i_) {
      if (IsMark(s_[i_])) continue;
      word += Plain(s_[i_]);
      positions.push_back(static_cast<int>(i_) + 1);
    }
    const bool allUnknowns = std::all_of(word.begin(), word.end(), IsUnknownLetter);
    if (allUnknowns) {
      for (size_t k = 0; k < word.size(); ++k) EmitUnknown(word[k], positions[k]);
      return;
    }
    if (word.size() > 1 && IsUnknownLetter(word.back()) &&
        IsConnective(word.substr(0, word.size() - 1))) {
      tokens_.push_back({Tok::Word, positions.front(), word.substr(0, word.size() - 1)});
      EmitUnknown(word.back(), positions.back());
      return;
    }
    if (word.size() > 1 && IsUnknownLetter(word.front()) && IsConnective(word.substr(1))) {
      EmitUnknown(word.front(), positions.front());
      tokens_.push_back({Tok::Word, positions[1], word.substr(1)});
      return;
    }
    tokens_.push_back({Tok::Word, positions.front(), word});
  }

  void EmitUnknown(char32_t letter, int position) {
    tokens_.push_back({letter == kSeen ? Tok::X : Tok::Y, position});
  }

  const std::u32string& s_;
  std::vector<Leaf>& leaves_;
  std::vector<Token> tokens_;
  size_t i_ = 0;
};

using Span = std::vector<Token>;

// An expression of one clause's tokens, by recursive descent.
class ExprParser {
 public:
  ExprParser(const Span& tokens, size_t begin, size_t end, const std::vector<Leaf>& leaves)
      : t_(tokens), i_(begin), end_(end), leaves_(leaves) {}

  Expr ParseWhole() {
    if (i_ >= end_) throw Unreadable{EndPosition()};
    Expr expr = Sum();
    if (i_ < end_) throw Unreadable{t_[i_].position};
    return expr;
  }

 private:
  bool At(Tok kind) const { return i_ < end_ && t_[i_].kind == kind; }
  int EndPosition() const {
    return i_ < t_.size() ? t_[i_].position : (t_.empty() ? 1 : t_.back().position + 1);
  }

  Expr Sum() {
    Expr left = Term();
    while (At(Tok::Plus) || At(Tok::Minus)) {
      const Token& op = t_[i_++];
      Expr right = Term();
      left = Expr{op.kind == Tok::Plus ? Expr::Kind::Add : Expr::Kind::Subtract,
                  -1,
                  op.position,
                  {std::move(left), std::move(right)}};
    }
    return left;
  }

  // A number never multiplies what comes before it unwritten: "2 3" is no product.
  bool StartsImplicitFactor() const { return At(Tok::X) || At(Tok::Y) || At(Tok::Open); }

  Expr Term() {
    Expr left = Factor();
    for (;;) {
      Expr::Kind kind;
      int position;
      if (At(Tok::Times) || At(Tok::Divide)) {
        kind = At(Tok::Times) ? Expr::Kind::Multiply : Expr::Kind::Divide;
        position = t_[i_++].position;
      } else if (StartsImplicitFactor()) {
        kind = Expr::Kind::Multiply;  // "2س", "س(س+1)", "(س+1)(س+2)"
        position = t_[i_].position;
      } else {
        return left;
      }
      Expr right = Factor();
      left = Expr{kind, -1, position, {std::move(left), std::move(right)}};
    }
  }

  Expr Factor() {
    if (At(Tok::Minus)) {
      const int position = t_[i_++].position;
      return Expr{Expr::Kind::Negate, -1, position, {Factor()}};
    }
    if (At(Tok::Plus)) {
      ++i_;
      return Factor();
    }
    const bool bracket = At(Tok::Open);
    Expr base = Primary();
    // A 2 right after an unknown or a bracket squares it: "س2", "(س+1)2".
    if ((bracket || base.kind == Expr::Kind::X || base.kind == Expr::Kind::Y) && At(Tok::Number)) {
      const Token& power = t_[i_];
      const Leaf& leaf = leaves_[static_cast<size_t>(power.leaf)];
      if (leaf.value != 2 || leaf.decimals != 0 || ContainsSquare(base))
        throw Unreadable{power.position};
      ++i_;
      return Expr{Expr::Kind::Square, -1, power.position, {std::move(base)}};
    }
    return base;
  }

  static bool ContainsSquare(const Expr& expr) {
    if (expr.kind == Expr::Kind::Square) return true;
    return std::any_of(expr.args.begin(), expr.args.end(), ContainsSquare);
  }

  Expr Primary() {
    if (i_ >= end_) throw Unreadable{EndPosition()};
    const Token& token = t_[i_++];
    switch (token.kind) {
      case Tok::Number:
        return Expr{Expr::Kind::Number, token.leaf, token.position, {}};
      case Tok::X:
        return Expr{Expr::Kind::X, -1, token.position, {}};
      case Tok::Y:
        return Expr{Expr::Kind::Y, -1, token.position, {}};
      case Tok::Open: {
        Expr inner = Sum();
        if (!At(Tok::Close)) throw Unreadable{EndPosition()};
        ++i_;
        return inner;
      }
      default:
        throw Unreadable{token.position};
    }
  }

  const Span& t_;
  size_t i_, end_;
  const std::vector<Leaf>& leaves_;
};

// Index of the bracket closing the one at `open`, or end when it is not closed.
size_t Matching(const Span& t, size_t open, size_t end, Tok opening, Tok closing) {
  int depth = 0;
  for (size_t k = open; k < end; ++k) {
    if (t[k].kind == opening) ++depth;
    if (t[k].kind == closing && --depth == 0) return k;
  }
  return end;
}

// The places of the commas outside every bracket between begin and end.
std::vector<size_t> TopCommas(const Span& t, size_t begin, size_t end) {
  std::vector<size_t> commas;
  int depth = 0;
  for (size_t k = begin; k < end; ++k) {
    if (t[k].kind == Tok::Open || t[k].kind == Tok::OpenBrace) ++depth;
    if (t[k].kind == Tok::Close || t[k].kind == Tok::CloseBrace) --depth;
    if (depth == 0 && t[k].kind == Tok::Comma) commas.push_back(k);
  }
  return commas;
}

bool IsPair(const Span& t, size_t begin, size_t end) {
  return end > begin && t[begin].kind == Tok::Open &&
         Matching(t, begin, end, Tok::Open, Tok::Close) == end - 1 &&
         TopCommas(t, begin + 1, end - 1).size() == 1;
}

class ClauseParser {
 public:
  ClauseParser(const Span& tokens, size_t begin, size_t end, const std::vector<Leaf>& leaves)
      : t_(tokens), begin_(begin), end_(end), leaves_(leaves) {}

  bool IsMath() const {
    for (size_t k = begin_; k < end_; ++k)
      if (t_[k].kind == Tok::Equals || t_[k].kind == Tok::OpenBrace) return true;
    return IsPair(t_, begin_, end_);
  }

  // afterSolutionSet: the clause follows the words "مجموعة الحل", so "= 3، 2" lists values.
  Statement Parse(bool afterSolutionSet) const {
    size_t begin = begin_;
    const bool hasBrace =
        std::any_of(t_.begin() + static_cast<long>(begin_), t_.begin() + static_cast<long>(end_),
                    [](const Token& k) { return k.kind == Tok::OpenBrace; });
    if (hasBrace || IsPair(t_, begin, end_) ||
        (afterSolutionSet && t_[begin].kind == Tok::Equals)) {
      if (t_[begin].kind == Tok::Equals) ++begin;
      if (begin < end_ && t_[begin].kind == Tok::OpenBrace) {
        const size_t close = Matching(t_, begin, end_, Tok::OpenBrace, Tok::CloseBrace);
        if (close != end_ - 1)
          throw Unreadable{close < end_ ? t_[close + 1].position : t_[end_ - 1].position};
        return SetOf(begin + 1, close);
      }
      return SetOf(begin, end_);
    }
    return EquationsOf();
  }

 private:
  Statement SetOf(size_t begin, size_t end) const {
    Statement statement;
    if (begin == end) {
      statement.kind = Statement::Kind::EmptySet;
      return statement;
    }
    statement.kind = Statement::Kind::Set;
    size_t from = begin;
    auto commas = TopCommas(t_, begin, end);
    commas.push_back(end);
    for (size_t comma : commas) {
      if (comma == from) throw Unreadable{t_[std::min(comma, end_ - 1)].position};
      std::vector<Expr> element;
      if (IsPair(t_, from, comma)) {
        const size_t middle = TopCommas(t_, from + 1, comma - 1).front();
        element.push_back(ExprParser(t_, from + 1, middle, leaves_).ParseWhole());
        element.push_back(ExprParser(t_, middle + 1, comma - 1, leaves_).ParseWhole());
      } else {
        element.push_back(ExprParser(t_, from, comma, leaves_).ParseWhole());
      }
      for (const auto& value : element)
        if (HasUnknown(value)) throw Unreadable{value.position};
      statement.elements.push_back(std::move(element));
      from = comma + 1;
    }
    return statement;
  }

  Statement EquationsOf() const {
    Statement statement;
    std::vector<Equation> group;
    size_t from = begin_;
    auto commas = TopCommas(t_, begin_, end_);
    commas.push_back(end_);
    for (size_t comma : commas) {
      std::vector<size_t> sides{from};
      for (size_t k = from; k < comma; ++k)
        if (t_[k].kind == Tok::Equals) sides.push_back(k + 1);
      if (sides.size() < 2) throw Unreadable{t_[std::min(from, end_ - 1)].position};
      sides.push_back(comma + 1);
      for (size_t s = 0; s + 2 < sides.size(); ++s) {
        const size_t equals = sides[s + 1] - 1;
        Expr lhs = Side(sides[s], equals, equals);
        Expr rhs = Side(sides[s + 1], sides[s + 2] - 1, equals);
        group.push_back({std::move(lhs), std::move(rhs), t_[equals].position});
      }
      from = comma + 1;
    }
    statement.groups.push_back(std::move(group));
    return statement;
  }

  Expr Side(size_t begin, size_t end, size_t equals) const {
    if (begin == end) throw Unreadable{t_[equals].position};
    return ExprParser(t_, begin, end, leaves_).ParseWhole();
  }

  const Span& t_;
  size_t begin_, end_;
  const std::vector<Leaf>& leaves_;
};

bool IsAssumptionWord(const std::u32string& word) {
  return word == U"بفرض" || word == U"نفرض" || word == U"افرض" || word == U"لنفرض" ||
         word == U"فرض" || word == U"فرضا" || word == U"وبفرض" || word == U"ونفرض";
}

bool EndsWith(const std::vector<std::u32string>& words,
              std::initializer_list<std::u32string_view> phrase) {
  if (words.size() < phrase.size()) return false;
  auto it = words.end() - static_cast<long>(phrase.size());
  for (auto word : phrase)
    if (*it++ != word) return false;
  return true;
}

// A sentence that gives the answer in words.
std::optional<Statement::Kind> AnswerPhrase(const std::vector<std::u32string>& words) {
  if (EndsWith(words, {U"مجموعه", U"خاليه"}) || EndsWith(words, {U"لا", U"يوجد", U"حل"}) ||
      EndsWith(words, {U"لا", U"يوجد", U"حلول"}) || EndsWith(words, {U"ليس", U"لها", U"حل"}))
    return Statement::Kind::EmptySet;
  if (EndsWith(words, {U"مجموعه", U"غير", U"منتهيه"})) return Statement::Kind::Endless;
  return std::nullopt;
}

ParsedLine Parse(const std::u32string& text) {
  ParsedLine line;
  const Span tokens = Lexer(text, line.leaves).Run();
  std::vector<std::u32string> words;     // the words since the last math clause
  std::vector<std::u32string> allWords;  // every word so far, for the answer phrases
  bool joinable = false;                 // the last statement may take "أو ..." or "و ..."
  for (size_t k = 0; k < tokens.size();) {
    if (tokens[k].kind == Tok::Word) {
      words.push_back(tokens[k].word);
      allWords.push_back(tokens[k].word);
      if (auto phrase = AnswerPhrase(allWords)) {
        Statement statement;
        statement.kind = *phrase;
        line.statements.push_back(std::move(statement));
        joinable = false;
      }
      ++k;
      continue;
    }
    size_t end = k;
    while (end < tokens.size() && tokens[end].kind != Tok::Word) ++end;
    const ClauseParser clause(tokens, k, end, line.leaves);
    if (!clause.IsMath()) {
      // Numbers among the words: "بالقسمة على2".
      joinable = false;
      words.clear();
      k = end;
      continue;
    }
    const bool afterSolutionSet = !words.empty() && words.back() == U"الحل";
    Statement statement = clause.Parse(afterSolutionSet);
    const bool equations = statement.kind == Statement::Kind::Equations;
    if (equations && std::any_of(words.begin(), words.end(), IsAssumptionWord))
      statement.kind = Statement::Kind::Assumption;
    Statement* last = line.statements.empty() ? nullptr : &line.statements.back();
    if (joinable && equations && statement.kind == Statement::Kind::Equations &&
        words.size() == 1 && words[0] == U"او") {
      last->groups.push_back(std::move(statement.groups.front()));
    } else if (joinable && equations && words.size() == 1 && words[0] == U"و" &&
               last->groups.size() == 1) {
      for (auto& equation : statement.groups.front())
        last->groups.front().push_back(std::move(equation));
    } else {
      line.statements.push_back(std::move(statement));
    }
    joinable = line.statements.back().kind == Statement::Kind::Equations;
    words.clear();
    k = end;
  }
  return line;
}

}  // namespace

ParsedLine ParseLine(std::string_view line) {
  try {
    return Parse(Decode(line));
  } catch (const Unreadable& unreadable) {
    ParsedLine parsed;
    parsed.unreadableAt = unreadable.position;
    return parsed;
  }
}

bool HasUnknown(const Expr& expr) {
  if (expr.kind == Expr::Kind::X || expr.kind == Expr::Kind::Y) return true;
  return std::any_of(expr.args.begin(), expr.args.end(), HasUnknown);
}

void CollectLeaves(const Expr& expr, std::vector<int>& leaves) {
  if (expr.kind == Expr::Kind::Number) leaves.push_back(expr.leaf);
  for (const auto& arg : expr.args) CollectLeaves(arg, leaves);
}

bool IsLoneUnknown(const Expr& expr) {
  return expr.kind == Expr::Kind::X || expr.kind == Expr::Kind::Y;
}

bool IsLoneNumber(const Expr& expr) {
  if (expr.kind == Expr::Kind::Negate) return IsLoneNumber(expr.args.front());
  return expr.kind == Expr::Kind::Number;
}

}  // namespace zanbar::check
