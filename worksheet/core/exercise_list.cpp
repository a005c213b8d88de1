// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/exercise_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "entry/core/printable_text.h"
#include "sections/section_table.h"
#include "worksheet/core/worksheet_order.h"

namespace zanbar::worksheet {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSpaces = " \t\r\v\f";
// A heading longer than this is cut; a word quoted in a message, too.
constexpr std::size_t kLongestTitle = 200;
constexpr std::size_t kLongestQuoted = 40;

// Words are parted by spaces and tabs; a carriage return ends a line written on Windows.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t start = line.find_first_not_of(kSpaces);
  while (start != std::string_view::npos) {
    const size_t end = line.find_first_of(kSpaces, start);
    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSpaces, end);
  }
  return words;
}

// The text cut to at most `bytes`, at the start of a character.
std::string CutAt(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return std::string(text.substr(0, bytes)) + "…";
}

// A teacher's word as a message quotes it: printable and short.
std::string Quoted(std::string_view word) {
  return "\"" + entry::PrintableText(CutAt(word, kLongestQuoted)) + "\"";
}

// The spellings a teacher may type for one letter, and digits typed as Arabic-Indic ones, read
// as one: "الأولى" is "الاولى", "في" is "فى", "خطية٢" is "خطية2".
std::string Folded(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kFolds = {{
      {"أ", "ا"},
      {"إ", "ا"},
      {"آ", "ا"},
      {"ي", "ى"},
      {"٠", "0"},
      {"١", "1"},
      {"٢", "2"},
      {"٣", "3"},
      {"٤", "4"},
      {"٥", "5"},
      {"٦", "6"},
      {"٧", "7"},
      {"٨", "8"},
      {"٩", "9"},
      {"ـ", ""},  // the tatweel that only stretches a word
  }};
  // One pass, so that a long word costs its length and no more.
  std::string folded;
  folded.reserve(word.size());
  while (!word.empty()) {
    const auto fold = std::find_if(kFolds.begin(), kFolds.end(),
                                   [&](const auto& pair) { return word.starts_with(pair.first); });
    if (fold == kFolds.end()) {
      folded += word.front();
      word.remove_prefix(1);
    } else {
      folded += fold->second;
      word.remove_prefix(fold->first.size());
    }
  }
  return folded;
}

// Each section with exercises and the words that name it in a list, folded once.
struct ListedNames {
  const sections::Section* section;
  std::string command, word;
  std::vector<std::string> caption;
};

const std::vector<ListedNames>& AllListedNames() {
  static const std::vector<ListedNames> names = [] {
    std::vector<ListedNames> made;
    for (const auto& section : sections::AllSections()) {
      if (!section.exercises) continue;
      std::vector<std::string> caption = Words(section.menuCaption);
      for (auto& word : caption) word = Folded(word);
      made.push_back(
          {&section, std::string(section.command), Folded(section.listWord), std::move(caption)});
    }
    return made;
  }();
  return names;
}

// The section a line's words start with, and how many words name it.
std::pair<const sections::Section*, size_t> NamedSection(const std::vector<std::string>& words) {
  const std::string first = Folded(words.front());
  for (const ListedNames& names : AllListedNames()) {
    if (words.front() == names.command || first == names.word) return {names.section, 1};
    const size_t length = names.caption.size();
    if (length == 0 || length > words.size()) continue;
    size_t matched = 0;
    while (matched < length && Folded(words[matched]) == names.caption[matched]) ++matched;
    if (matched == length) return {names.section, matched};
  }
  return {nullptr, 0};
}

// The exercise on one line; a problem when the line says none.
void ReadLine(std::string_view line, int number, ExerciseList& list) {
  const size_t comment = line.find('#');
  if (comment != std::string_view::npos && list.title.empty()) {
    std::string_view title = line.substr(comment + 1);
    title.remove_prefix(std::min(title.find_first_not_of(kSpaces), title.size()));
    title.remove_suffix(title.size() - (title.find_last_not_of(kSpaces) + 1));
    list.title = entry::PrintableText(CutAt(title, kLongestTitle));
  }
  std::vector<std::string> words = Words(line.substr(0, comment));
  if (words.empty()) return;
  const auto [section, nameWords] = NamedSection(words);
  if (!section) {
    list.problems.Add(number, OnLine(number, "لا يوجد قسم باسم " + Quoted(words.front())));
    return;
  }
  std::string name;
  for (size_t i = 0; i < nameWords; ++i) name += (i ? " " : "") + words[i];
  words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(nameWords));
  if (words.size() != section->boxes.size()) {
    list.problems.Add(
        number, OnLine(number, "القسم " + entry::PrintableText(name) + " يحتاج " +
                                   std::to_string(section->boxes.size()) + " أعداد بعد اسمه (" +
                                   std::string(section->valueNames) + ")"));
    return;
  }
  list.exercises.push_back({section, std::move(words), number});
}

}  // namespace

std::string OnLine(int line, std::string_view message) {
  return "السطر " + std::to_string(line) + ": " + std::string(message);
}

ExerciseList ReadExerciseList(std::string_view text) {
  ExerciseList list;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    ReadLine(text.substr(0, end), ++number, list);
    if (list.exercises.size() > static_cast<size_t>(kMostExercises)) {
      list.exercises.clear();
      list.problems = {};
      list.refusal = "في القائمة أكثر من " + std::to_string(kMostExercises) +
                     " تمرين، وهو أكثر ما تحمله ورقة العمل";
      return list;
    }
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return list;
}

ExerciseList ReadExerciseListFile(const std::string& path) {
  const entry::FileText file = entry::ReadCappedFile(path, kListCaps);
  if (!file.Read()) {
    ExerciseList list;
    list.refusal =
        "تعذر قراءة ملف التمارين: " + entry::PrintableText(path) + " (" + file.problem + ")";
    return list;
  }
  return ReadExerciseList(file.text);
}

}  // namespace zanbar::worksheet
