// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/worksheet_order.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "sections/section_table.h"
#include "worksheet/core/worksheet_levels.h"

namespace zanbar::worksheet {
namespace {

// A failed parse carries no order and a message; a successful one carries the order and an empty
// message.
ParsedOrder Fail(std::string error) { return {std::nullopt, std::move(error)}; }

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  // from_chars stops at the first character that does not fit, so the end is compared too: "12" is
  // taken, "12a" is not. Empty text, a leading space or plus sign, and a number too large for the
  // type all give nothing, as does a minus sign for an unsigned type.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The ending must be given in lower case, since only the name's characters are lowered:
// "SHEET.PDF" ends with ".pdf".
bool EndsWith(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), name.end() - ending.size(),
                    [](char expected, char given) {
                      // The cast is needed because tolower is undefined for a negative char, which
                      // a byte of a non-ASCII file name can be.
                      return expected == std::tolower(static_cast<unsigned char>(given));
                    });
}

// Reads one option and its value into the order; an error when either is wrong. The level is
// only kept, since it is checked against the section, which may come after it.
std::string ReadOption(std::string_view option, std::string_view value, WorksheetOrder& order,
                       std::optional<std::string_view>& level) {
  // Each branch overwrites what it sets, so an option given twice keeps its last value.
  if (option == "--level") {
    level = value;
  } else if (option == "--count") {
    const auto count = WholeNumber<int>(value);
    if (!count || *count < kFewestExercises || *count > kMostExercises)
      return "--count takes a whole number from " + std::to_string(kFewestExercises) + " to " +
             std::to_string(kMostExercises);
    order.count = *count;
  } else if (option == "--versions") {
    const auto versions = WholeNumber<int>(value);
    if (!versions || *versions < 1 || *versions > kMostVersions)
      return "--versions takes a whole number from 1 to " + std::to_string(kMostVersions);
    order.versions = *versions;
  } else if (option == "--title") {
    order.title = std::string(value);
  } else if (option == "--seed") {
    order.seed = WholeNumber<std::uint64_t>(value);
    if (!order.seed) return "--seed takes a whole number from 0 to 18446744073709551615";
  } else if (option == "--from") {
    order.listFile = std::string(value);
  } else if (option == "--part") {
    const std::optional<WorksheetParts> parts = PartsNamed(value);
    if (!parts) return std::string("--part takes ") + kPartWords;
    order.parts = *parts;
  } else if (option == "-o") {
    order.output = std::string(value);
  } else {
    return "unknown option: " + std::string(option);
  }
  return {};
}

// The level asked for, which every section has, or the first section's first; an error naming
// the levels of a section without it.
std::string ChooseLevel(std::optional<std::string_view> asked, WorksheetOrder& order) {
  // Needs at least one section. The lookups are not checked here because ReadSections has let in
  // only words with a section that has exercises.
  const sections::ExerciseSet& first = sections::FindSection(order.sections.front())->exercises();
  order.level = first.levels.front().number;
  if (!asked) return {};
  const auto number = WholeNumber<int>(*asked);
  for (const std::string& word : order.sections) {
    const sections::ExerciseSet& set = sections::FindSection(word)->exercises();
    // A value that is no whole number fails at the first section, so the error lists that
    // section's levels.
    if (!number || !sections::FindLevel(set, *number)) return "--level takes " + LevelsTaken(set);
  }
  order.level = *number;
  return {};
}

// The section words of one argument, "linear,quadratic", into the order; an error for a word
// without exercises or given twice.
std::string ReadSections(std::string_view argument, WorksheetOrder& order) {
  for (size_t start = 0; start <= argument.size();) {
    // For the last word find gives npos, which min turns into the size, so the next start passes
    // the end and the loop stops. For "a,b" the ends are 1 and 3 and the starts 0, 2 and then 4.
    const size_t end = std::min(argument.find(',', start), argument.size());
    const std::string word(argument.substr(start, end - start));
    const sections::Section* section = sections::FindSection(word);
    if (!section || !section->exercises) return "no exercises for: " + word;
    // The search covers the whole order, so a word repeated in a later argument is caught as well
    // as one repeated in this one.
    if (std::find(order.sections.begin(), order.sections.end(), word) != order.sections.end())
      return "worksheet takes each SECTION once: " + word;
    order.sections.push_back(word);
    start = end + 1;
  }
  return {};
}

std::string CheckComplete(const WorksheetOrder& order, bool madeOptions) {
  if (order.output.empty()) return "worksheet needs -o FILE.odt or -o FILE.pdf";
  if (!WantsPdf(order.output) && !EndsWith(order.output, ".odt"))
    return "worksheet writes FILE.odt or FILE.pdf";
  // Both empty or both filled make the two sides equal, so one test catches neither being given as
  // well as both.
  if (order.listFile.empty() == order.sections.empty())
    return "worksheet takes a SECTION or --from LIST, not both";
  if (!order.listFile.empty() && madeOptions)
    return "--level, --count, --seed and --versions make exercises of a SECTION, not of a list";
  return {};
}

}  // namespace

bool WantsPdf(std::string_view fileName) { return EndsWith(fileName, ".pdf"); }

std::string VersionFile(std::string_view fileName, int version, int versions) {
  if (versions <= 1) return std::string(fileName);
  // The name must hold a dot, which CheckComplete's endings ensure; without one, the substr from
  // npos would throw.
  const size_t dot = fileName.rfind('.');
  // Versions count from 0: version 1 of 3 for "sheet.pdf" is "sheet-B.pdf".
  const std::string letter(1, static_cast<char>('A' + version));
  return std::string(fileName.substr(0, dot)) + "-" + letter + std::string(fileName.substr(dot));
}

std::string VersionName(int version) {
  constexpr const char* kLetters[kMostVersions] = {"أ", "ب", "ج", "د"};
  // The clamp keeps the index inside the table. Raising kMostVersions needs more letters here, as
  // the places left over would be null.
  return std::string("النموذج ") + kLetters[std::clamp(version, 0, kMostVersions - 1)];
}

ParsedOrder ParseWorksheetArguments(std::span<const std::string_view> arguments) {
  WorksheetOrder order;
  bool madeOptions = false;
  // Kept as text until every argument is read, because the sections decide which levels are
  // allowed.
  std::optional<std::string_view> level;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with('-')) {
      if (const std::string error = ReadSections(argument, order); !error.empty())
        return Fail(error);
      continue;
    }
    // Every option takes a value, so this comes before the name is looked at: an unknown option in
    // last place is told it needs a value.
    if (i + 1 >= arguments.size()) return Fail(std::string(argument) + " needs a value");
    // The step past the value happens here, so a value that itself starts with '-' is not read as
    // an option.
    if (const std::string error = ReadOption(argument, arguments[++i], order, level);
        !error.empty())
      return Fail(error);
    // Remembered apart from the order, whose count and versions cannot show whether they were
    // asked for or left as they were.
    madeOptions = madeOptions || argument == "--level" || argument == "--count" ||
                  argument == "--seed" || argument == "--versions";
  }
  // Without sections there is no level to choose; CheckComplete then refuses a --level given with
  // a list.
  if (!order.sections.empty())
    if (const std::string error = ChooseLevel(level, order); !error.empty()) return Fail(error);
  if (const std::string error = CheckComplete(order, madeOptions); !error.empty())
    return Fail(error);
  return {std::move(order), {}};
}

}  // namespace zanbar::worksheet
