// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/line_parser.h"

#include <algorithm>

#include "check/core/expression_parser.h"
#include "check/core/line_tokenizer.h"
#include "check/core/reasons.h"

namespace zanbar::check {
namespace {

using detail::ParseExpression;
using detail::Token;
using detail::TokenKind;
using detail::Tokens;
using detail::Unreadable;

// Index of the bracket closing the one at `open`, or end when it is not closed.
size_t ClosingBracket(const Tokens& tokens, size_t open, size_t end, TokenKind opening,
                      TokenKind closing) {
  int depth = 0;
  for (size_t index = open; index < end; ++index) {
    if (tokens[index].kind == opening) ++depth;
    if (tokens[index].kind == closing && --depth == 0) return index;
  }
  return end;
}

// The places of the commas outside every bracket between begin and end.
std::vector<size_t> OutermostCommas(const Tokens& tokens, size_t begin, size_t end) {
  std::vector<size_t> commas;
  int depth = 0;
  for (size_t index = begin; index < end; ++index) {
    const TokenKind kind = tokens[index].kind;
    if (kind == TokenKind::OpenBracket || kind == TokenKind::OpenBrace) ++depth;
    if (kind == TokenKind::CloseBracket || kind == TokenKind::CloseBrace) --depth;
    if (depth == 0 && kind == TokenKind::Comma) commas.push_back(index);
  }
  return commas;
}

bool IsPair(const Tokens& tokens, size_t begin, size_t end) {
  return end > begin && tokens[begin].kind == TokenKind::OpenBracket &&
         ClosingBracket(tokens, begin, end, TokenKind::OpenBracket, TokenKind::CloseBracket) ==
             end - 1 &&
         OutermostCommas(tokens, begin + 1, end - 1).size() == 1;
}

// The signs and numbers between two words.
class ClauseParser {
 public:
  ClauseParser(const Tokens& tokens, size_t begin, size_t end,
               const std::vector<WrittenNumber>& numbers)
      : tokens_(tokens), begin_(begin), end_(end), numbers_(numbers) {}

  bool IsMath() const {
    for (size_t index = begin_; index < end_; ++index)
      if (tokens_[index].kind == TokenKind::Equals || tokens_[index].kind == TokenKind::OpenBrace)
        return true;
    return IsPair(tokens_, begin_, end_);
  }

  // afterSolutionSet: the clause follows the words "مجموعة الحل", so "= 3، 2" lists values.
  Statement Parse(bool afterSolutionSet) const {
    size_t begin = begin_;
    const bool hasBrace = std::any_of(
        tokens_.begin() + static_cast<long>(begin_), tokens_.begin() + static_cast<long>(end_),
        [](const Token& token) { return token.kind == TokenKind::OpenBrace; });
    if (hasBrace || IsPair(tokens_, begin, end_) ||
        (afterSolutionSet && tokens_[begin].kind == TokenKind::Equals)) {
      if (tokens_[begin].kind == TokenKind::Equals) ++begin;
      if (begin < end_ && tokens_[begin].kind == TokenKind::OpenBrace) {
        const size_t close =
            ClosingBracket(tokens_, begin, end_, TokenKind::OpenBrace, TokenKind::CloseBrace);
        if (close != end_ - 1)
          throw Unreadable{close < end_ ? tokens_[close + 1].position : tokens_[end_ - 1].position};
        return SetOf(begin + 1, close);
      }
      return SetOf(begin, end_);
    }
    return EquationsOf();
  }

 private:
  Expression ExpressionOf(size_t begin, size_t end) const {
    return ParseExpression(tokens_, begin, end, numbers_);
  }

  Statement SetOf(size_t begin, size_t end) const {
    Statement statement;
    if (begin == end) {
      statement.kind = Statement::Kind::EmptySet;
      return statement;
    }
    statement.kind = Statement::Kind::Set;
    size_t from = begin;
    auto commas = OutermostCommas(tokens_, begin, end);
    commas.push_back(end);
    for (size_t comma : commas) {
      if (comma == from) throw Unreadable{tokens_[std::min(comma, end_ - 1)].position};
      std::vector<Expression> element;
      if (IsPair(tokens_, from, comma)) {
        const size_t middle = OutermostCommas(tokens_, from + 1, comma - 1).front();
        element.push_back(ExpressionOf(from + 1, middle));
        element.push_back(ExpressionOf(middle + 1, comma - 1));
      } else {
        element.push_back(ExpressionOf(from, comma));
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
    auto commas = OutermostCommas(tokens_, begin_, end_);
    commas.push_back(end_);
    for (size_t comma : commas) {
      std::vector<size_t> sideStarts{from};
      for (size_t index = from; index < comma; ++index)
        if (tokens_[index].kind == TokenKind::Equals) sideStarts.push_back(index + 1);
      if (sideStarts.size() < 2) throw Unreadable{tokens_[std::min(from, end_ - 1)].position};
      sideStarts.push_back(comma + 1);
      // "س=6÷2=3" chains two equations.
      for (size_t side = 0; side + 2 < sideStarts.size(); ++side) {
        const size_t equals = sideStarts[side + 1] - 1;
        Expression left = Side(sideStarts[side], equals, equals);
        Expression right = Side(sideStarts[side + 1], sideStarts[side + 2] - 1, equals);
        group.push_back({std::move(left), std::move(right), tokens_[equals].position});
      }
      from = comma + 1;
    }
    statement.groups.push_back(std::move(group));
    return statement;
  }

  Expression Side(size_t begin, size_t end, size_t equals) const {
    if (begin == end) throw Unreadable{tokens_[equals].position};
    return ExpressionOf(begin, end);
  }

  const Tokens& tokens_;
  size_t begin_, end_;
  const std::vector<WrittenNumber>& numbers_;
};

bool IsAssumptionWord(const std::u32string& word) {
  return word == U"بفرض" || word == U"نفرض" || word == U"افرض" || word == U"لنفرض" ||
         word == U"فرض" || word == U"فرضا" || word == U"وبفرض" || word == U"ونفرض";
}

bool EndsWith(const std::vector<std::u32string>& words,
              std::initializer_list<std::u32string_view> phrase) {
  if (words.size() < phrase.size()) return false;
  auto word = words.end() - static_cast<long>(phrase.size());
  for (auto phraseWord : phrase)
    if (*word++ != phraseWord) return false;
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
  const Tokens tokens = detail::Tokenize(text, line.numbers);
  std::vector<std::u32string> words;     // the words since the last math clause
  std::vector<std::u32string> allWords;  // every word so far, for the answer phrases
  bool joinable = false;                 // the last statement may take "أو ..." or "و ..."
  for (size_t next = 0; next < tokens.size();) {
    if (tokens[next].kind == TokenKind::Word) {
      words.push_back(tokens[next].word);
      allWords.push_back(tokens[next].word);
      if (auto phrase = AnswerPhrase(allWords)) {
        Statement statement;
        statement.kind = *phrase;
        line.statements.push_back(std::move(statement));
        joinable = false;
      }
      ++next;
      continue;
    }
    size_t end = next;
    while (end < tokens.size() && tokens[end].kind != TokenKind::Word) ++end;
    const ClauseParser clause(tokens, next, end, line.numbers);
    if (!clause.IsMath()) {
      // Numbers among the words: "بالقسمة على2".
      joinable = false;
      words.clear();
      next = end;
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
    next = end;
  }
  return line;
}

// The characters a UTF-8 text starts, however it is cut.
int CharactersIn(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

}  // namespace

ParsedLine ParseLine(std::string_view line) {
  try {
    if (line.size() > kLongestLine)
      throw Unreadable{CharactersIn(line.substr(0, kLongestLine)) + 1, reasons::kLineTooLong};
    return Parse(detail::DecodeUtf8(line));
  } catch (const Unreadable& unreadable) {
    ParsedLine parsed;
    parsed.unreadableAt = unreadable.position;
    parsed.beyondReading = unreadable.reason;
    return parsed;
  }
}

}  // namespace zanbar::check
