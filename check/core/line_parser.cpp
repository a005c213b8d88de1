// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/line_parser.h"

#include <algorithm>

#include "check/core/clause_parser.h"
#include "check/core/line_shapes.h"
#include "check/core/line_tokenizer.h"
#include "check/core/line_words.h"
#include "check/core/plus_minus_split.h"
#include "check/core/reasons.h"
#include "check/core/root_names.h"
#include "check/core/written_text.h"

namespace zanbar::check {
namespace {

using detail::AnswerPhrase;
using detail::AssumesAValue;
using detail::BranchOf;
using detail::ClauseParser;
using detail::IsStrayLetter;
using detail::QuantityNamed;
using detail::ReadRootNames;
using detail::Token;
using detail::TokenKind;
using detail::Tokens;
using detail::Unreadable;
using detail::WordText;
using detail::WrittenText;

// Walks the tokens as alternating runs: words are gathered one at a time, and each run of other
// tokens between them goes to a ClauseParser as one clause. The words before a clause decide how
// its statement is kept: as an assumption, as the value of a named quantity, joined to the
// statement before it, or on its own. A line that cannot be read leaves by throwing Unreadable,
// which ParseLine turns into a result.
ParsedLine Parse(const std::u32string& text, bool rootsNamed) {
  ParsedLine line;
  // Number tokens hold indexes into line.numbers, so that vector must keep its order from here on.
  Tokens tokens = detail::Tokenize(text, line.numbers);
  ReadRootNames(tokens, line.numbers, rootsNamed);
  std::vector<std::u32string> words;      // the words since the last clause
  std::vector<std::u32string> allWords;   // every word so far, for the answer phrases
  std::vector<std::u32string> nameWords;  // the words since the last math clause
  size_t nameStart = 0;                   // the first token since the last math clause
  bool joinable = false;                  // the last statement may take "أو ..." or "و ..."
  for (size_t next = 0; next < tokens.size();) {
    if (tokens[next].kind == TokenKind::Word) {
      if (IsStrayLetter(tokens, next))
        throw Unreadable{tokens[next].position, {}, WordText(tokens[next].word)};
      words.push_back(tokens[next].word);
      allWords.push_back(tokens[next].word);
      nameWords.push_back(tokens[next].word);
      // The phrase is looked for at the end of allWords, which no clause clears, so it is found on
      // its last word even when numbers or signs stood between its words.
      const auto phrase = AnswerPhrase(allWords);
      // "لا يوجد حل ... متوازيين" says it once.
      if (phrase && std::none_of(line.statements.begin(), line.statements.end(),
                                 [&](const Statement& said) { return said.kind == *phrase; })) {
        Statement statement;
        statement.kind = *phrase;
        line.statements.push_back(std::move(statement));
        joinable = false;
      }
      ++next;
      continue;
    }
    // The token at next is not a word, so the run holds at least one token and setting next to end
    // moves the loop on.
    size_t end = next;
    while (end < tokens.size() && tokens[end].kind != TokenKind::Word) ++end;
    const ClauseParser clause(text, tokens, next, end, line.numbers);
    if (clause.IsEmpty() || !clause.IsMath()) {
      // "س=2 أو 3": the value is the unknown's too.
      Statement* last = line.statements.empty() ? nullptr : &line.statements.back();
      // Words are compared in their common spelling, so "أو" arrives as "او". It must be the one
      // word since the last clause.
      if (joinable && words.size() == 1 && words[0] == U"او" && !last->groups.empty() &&
          !last->groups.back().empty()) {
        if (const Expression* value = detail::SolvedValue(last->groups.back().front())) {
          const Equation& before = last->groups.back().front();
          // SolvedValue returns the address of one side of the equation, so comparing addresses
          // tells which side is the value; the other is the unknown. In "س=2" the value is the
          // right side and the unknown the left.
          const Expression& unknown = value == &before.right ? before.left : before.right;
          if (auto equation = clause.ValueFor(unknown)) {
            // The new equation is complete before the push, since growing groups can move the
            // equations that before and unknown refer to. joinable stays true, so "س=2 أو 3 أو 4"
            // can add a third group.
            last->groups.push_back({std::move(*equation)});
            words.clear();
            nameWords.clear();
            next = end;
            nameStart = end;
            continue;
          }
        }
      }
      // Numbers among the words: "بالقسمة على2".
      joinable = false;
      // nameWords and nameStart are left alone, so a name broken up by numbers or signs still
      // reaches back to the last math clause when its equals sign comes.
      words.clear();
      next = end;
      continue;
    }
    // After "الحل" an opening equals sign is left to clause.Parse instead of giving a value to the
    // words before it.
    const bool afterSolutionSet = !words.empty() && words.back() == U"الحل";
    Statement statement;
    if (clause.StartsWithEquals() && nameStart < next && !afterSolutionSet) {
      statement = clause.Named(WrittenText(text, tokens, nameStart, next));
      statement.quantity = QuantityNamed(nameWords);
      // nameWords holds no signs, so a root over the discriminant has to be looked for among the
      // tokens of the name.
      const bool rooted = std::any_of(
          tokens.begin() + static_cast<long>(nameStart), tokens.begin() + static_cast<long>(next),
          [](const Token& token) { return token.kind == TokenKind::Root; });
      if (rooted && statement.quantity == Statement::Quantity::Discriminant)
        statement.quantity = Statement::Quantity::DiscriminantRoot;
    } else {
      statement = clause.Parse(afterSolutionSet);
    }
    const bool equations = statement.kind == Statement::Kind::Equations;
    // The changed kind also makes joinable false below, so a later "أو" or "و" does not extend an
    // assumption.
    if (equations && AssumesAValue(words)) statement.kind = Statement::Kind::Assumption;
    // Taken before the new statement is stored, so it is the one before. joinable is set only from
    // a stored statement, so last is not null in the two joining branches.
    Statement* last = line.statements.empty() ? nullptr : &line.statements.back();
    if (joinable && equations && statement.kind == Statement::Kind::Equations &&
        words.size() == 1 && words[0] == U"او") {
      // Each group is one alternative: "س=2 أو س=3" ends as one statement with two groups.
      for (auto& group : statement.groups) last->groups.push_back(std::move(group));
    } else if (joinable && equations && words.size() == 1 && words[0] == U"و" &&
               last->groups.size() == 1 && statement.groups.size() == 1) {
      // Equations in one group hold together, so "س=2 و ص=3" becomes the group of two that
      // SolvedPair reads. With several alternatives on either side the statements stay apart.
      for (auto& equation : statement.groups.front())
        last->groups.front().push_back(std::move(equation));
      // "x' = 2 et x'' = 3": values of one unknown joined by "و" are its roots.
      detail::SplitAlternatives(*last);
    } else {
      line.statements.push_back(std::move(statement));
    }
    joinable = line.statements.back().kind == Statement::Kind::Equations;
    words.clear();
    nameWords.clear();
    next = end;
    nameStart = end;
  }
  line.namesRoots = std::any_of(tokens.begin(), tokens.end(),
                                [](const Token& token) { return token.subscript == 1; });
  line.branch = BranchOf(tokens, line);
  return line;
}

// The characters a UTF-8 text starts, however it is cut.
int CharactersIn(std::string_view text) {
  // A UTF-8 continuation byte has 10 as its top bits, so the other bytes each start a character.
  // "س" is D8 B3: cut after D8, it still counts as one.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }));
}

// The numbers written after "≈" are the pupil's roundings.
void MarkRoundedNumbers(const std::u32string& text, ParsedLine& line) {
  const size_t approximately = text.find(U'\u2248');
  if (approximately == std::u32string::npos) return;
  // find counts from 0 and positions from 1. In "س≈3" the sign has index 1, so position 2, and the
  // 3 at position 3 is rounded.
  for (WrittenNumber& number : line.numbers)
    number.rounded = number.position > static_cast<int>(approximately) + 1;
}

}  // namespace

// Declaring normalised and separates outside the try lets the handler use whatever was filled in
// before the throw.
ParsedLine ParseLine(std::string_view line, bool rootsNamed, const detail::WorkingHabits& habits) {
  detail::NormalisedLine normalised;
  bool separates = false;
  try {
    // Tested before any decoding. The position reported is one past the last character begun
    // within the limit: 1001 for a line of 1200 digits.
    if (line.size() > kLongestLine)
      throw Unreadable{CharactersIn(line.substr(0, kLongestLine)) + 1, reasons::kLineTooLong};
    const std::u32string written = detail::DecodeUtf8(line);
    separates = detail::SeparatesWithComma(written, habits);
    normalised = detail::Normalise(written, habits);
    const std::u32string& text = normalised.text;
    ParsedLine parsed = Parse(text, rootsNamed);
    MarkRoundedNumbers(text, parsed);
    parsed.separatesWithComma = separates;
    parsed.decimalComma = normalised.decimalComma;
    return parsed;
  } catch (const Unreadable& unreadable) {
    ParsedLine parsed;
    parsed.separatesWithComma = separates;
    // Parse reports positions in the normalised text, so they are taken back through normalised
    // before they are returned.
    parsed.unreadableAt = normalised.OriginOf(unreadable.position);
    parsed.beyondReading = unreadable.reason;
    parsed.unreadableHint = unreadable.hint;
    return parsed;
  }
}

}  // namespace zanbar::check
