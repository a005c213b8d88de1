// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/core/line_words.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace zanbar::check::detail {
namespace {

// Whole words are compared, and the tokenizer splits a connective off an unknown but not off
// another word, so forms with "و" in front need entries of their own.
bool IsAssumptionWord(const std::u32string& word) {
  return word == U"بفرض" || word == U"نفرض" || word == U"افرض" || word == U"لنفرض" ||
         word == U"فرض" || word == U"فرضا" || word == U"وبفرض" || word == U"ونفرض" ||
         word == U"لتكن" || word == U"ليكن" || word == U"عندما" || word == U"بوضع" ||
         word == U"كانت" || word == U"كان";
}

using Phrase = std::vector<std::u32string_view>;

// Compares the last words with the phrase, which must be adjacent: "لا يوجد للمعادلة حل" does not
// end with "لا يوجد حل".
bool EndsWith(const std::vector<std::u32string>& words, const Phrase& phrase) {
  // Without this the iterator below would start before the first word.
  if (words.size() < phrase.size()) return false;
  auto word = words.end() - static_cast<long>(phrase.size());
  for (auto phraseWord : phrase)
    if (*word++ != phraseWord) return false;
  return true;
}

// Letters that are words of their own, and the coefficients' names أ, ب, ج.
bool IsNameLetter(const std::u32string& word) {
  // IsStrayLetter lets these touch a sign or an unknown, as "و" does in "وس=2", where the
  // tokenizer splits it from the س.
  return word == U"و" || word == U"ف" || word == U"ا" || word == U"ب" || word == U"ج" ||
         word == U"Δ";
}

// The words of a sentence that says there is no solution, or infinitely many: "لا يوجد حل",
// "المستقيمان متوازيان", "المعادلتان متطابقتان", "عدد لا نهائي من الحلول", "pas de solution".
const std::vector<Phrase>& NoSolutionPhrases() {
  // Entries must be spelt as the tokenizer leaves words: the common Arabic spelling, so "خاليه"
  // for "خالية", and Latin words in lower case. An entry in another spelling would not match.
  static const std::vector<Phrase> phrases = {
      {U"مجموعه", U"خاليه"},
      {U"لا", U"يوجد", U"حل"},
      {U"لا", U"يوجد", U"حلول"},
      {U"لا", U"توجد", U"حلول"},
      {U"ليس", U"لها", U"حل"},
      {U"ليس", U"لها", U"حلول"},
      {U"ليس", U"لهما", U"حل"},
      {U"الحل", U"خاليه"},
      {U"متوازيان"},
      {U"متوازيين"},
      {U"متوازيتان"},
      {U"no", U"solution"},
      {U"no", U"solutions"},
      {U"pas", U"de", U"solution"},
      {U"aucune", U"solution"},
      {U"لا", U"توجد", U"جذور"},
      {U"لا", U"يوجد", U"جذور"},
      {U"ليس", U"لها", U"جذور"},
      {U"لا", U"جذور"},
      {U"لا", U"حل"},
      {U"مستحيل"},
      {U"مستحيله"},
      {U"impossible"},
      {U"no", U"real", U"roots"},
      {U"no", U"real", U"solution"},
      {U"no", U"real", U"solutions"},
      {U"pas", U"de", U"racine"},
      {U"pas", U"de", U"racines"},
      {U"aucune", U"racine"},
  };
  return phrases;
}
const std::vector<Phrase>& EndlessPhrases() {
  // Spelt by the same rule as the list above. "لا نهائي" is not enough on its own; the phrase has
  // to go on to the solutions.
  static const std::vector<Phrase> phrases = {
      {U"مجموعه", U"غير", U"منتهيه"},
      {U"لا", U"نهائي", U"من", U"الحلول"},
      {U"غير", U"منته", U"من", U"الحلول"},
      {U"غير", U"منتهي", U"من", U"الحلول"},
      {U"لا", U"نهايه", U"من", U"الحلول"},
      {U"لانهائي", U"من", U"الحلول"},
      {U"لانهائي", U"من", U"حلول"},
      {U"لا", U"نهائي", U"من", U"حلول"},
      {U"متطابقتان"},
      {U"متطابقان"},
      {U"منطبقان"},
      {U"منطبقتان"},
      {U"منطبقين"},
      {U"infinite"},
      {U"infinitely", U"many"},
      {U"infinite", U"de", U"solutions"},
  };
  return phrases;
}

}  // namespace

bool AssumesAValue(const std::vector<std::u32string>& words) {
  // The word may stand anywhere in the list. Parse passes the words since the last clause, so an
  // assumption does not spread to the clause after it.
  if (std::any_of(words.begin(), words.end(), IsAssumptionWord)) return true;
  // "بالتعويض عن س=2", unlike "بالتعويض في (1)", puts a value in.
  for (size_t index = 0; index + 1 < words.size(); ++index)
    if ((words[index] == U"بالتعويض" || words[index] == U"وبالتعويض") && words[index + 1] == U"عن")
      return true;
  return false;
}

std::optional<Statement::Kind> AnswerPhrase(const std::vector<std::u32string>& words) {
  // Parse asks again after each word, so an answer is found as soon as its shortest matching
  // phrase is complete, and words that follow do not undo it.
  for (const auto& phrase : NoSolutionPhrases())
    if (EndsWith(words, phrase)) return Statement::Kind::EmptySet;
  for (const auto& phrase : EndlessPhrases())
    if (EndsWith(words, phrase)) return Statement::Kind::Endless;
  return std::nullopt;
}

bool IsStrayLetter(const Tokens& tokens, size_t index) {
  const Token& word = tokens[index];
  if (word.kind != TokenKind::Word || word.word.size() != 1 || IsNameLetter(word.word))
    return false;
  // Touching is judged by positions: in "2م" the number ends at 2, where the letter starts, so the
  // letter is stray, while in "2 م" the space keeps them apart.
  const bool gluedBefore = index > 0 && tokens[index - 1].kind != TokenKind::Word &&
                           tokens[index - 1].end == word.position;
  const bool gluedAfter = index + 1 < tokens.size() && tokens[index + 1].kind != TokenKind::Word &&
                          tokens[index + 1].position == word.end;
  // Here a space makes no difference: "م = 5" uses the letter as an unknown and is stray too.
  const bool beforeEquals =
      index + 1 < tokens.size() && tokens[index + 1].kind == TokenKind::Equals;
  return gluedBefore || gluedAfter || beforeEquals;
}

Statement::Quantity QuantityNamed(const std::vector<std::u32string>& words) {
  auto has = [&](std::u32string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  };
  // Comes before the one-word test because the formula has several words. "ب² - 4أج" gives "ب" and
  // "اج", since letters written together are one word; with a space between them "ا" and "ج" come
  // separately, and both forms count.
  if (has(U"المميز") || has(U"مميز") || has(U"Δ") ||
      (has(U"ب") && (has(U"اج") || (has(U"ا") && has(U"ج")))))
    return Statement::Quantity::Discriminant;
  // A letter names a coefficient when it is the whole name: "ب = 5" gives XCoefficient, but "قيمة
  // ب = 5" has two words and gives Other.
  if (words.size() != 1) return Statement::Quantity::Other;
  if (words[0] == U"ا") return Statement::Quantity::SquareCoefficient;
  if (words[0] == U"ب") return Statement::Quantity::XCoefficient;
  if (words[0] == U"ج") return Statement::Quantity::Constant;
  return Statement::Quantity::Other;
}

}  // namespace zanbar::check::detail
