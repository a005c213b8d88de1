// SPDX-License-Identifier: GPL-3.0-or-later
// Any argument list through the command line's parser: a request it accepts names a section
// that offers the verb (solve, graph or check) and carries exactly that section's number of
// box texts; a worksheet request names what it makes and where it goes; practice and progress
// name a pupil, and the progress sub-commands what each needs.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/core/command_line.h"
#include "fuzz/fuzz_check.h"
#include "sections/section_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zanbar::cli::Request;
  // Arguments are separated by NUL bytes, as they reach main().
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> arguments;
  for (size_t start = 0; start <= input.size();) {
    const size_t end = std::min(input.find('\0', start), input.size());
    arguments.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  const auto parsed = zanbar::cli::ParseArguments(arguments);
  if (!parsed.request) {
    FUZZ_REQUIRE(!parsed.error.empty());
    return 0;
  }
  const Request& request = *parsed.request;
  if (request.kind == Request::Kind::Help || request.kind == Request::Kind::Version) {
    FUZZ_REQUIRE(arguments.size() == 1);
    return 0;
  }
  if (request.kind == Request::Kind::Worksheet) {
    // A worksheet of sections that make exercises, each once and each with the level, or of a
    // list, to a file, in bounds.
    FUZZ_REQUIRE(request.worksheet.has_value());
    const auto& order = *request.worksheet;
    FUZZ_REQUIRE(!order.output.empty());
    FUZZ_REQUIRE(order.sections.empty() != order.listFile.empty());
    for (const std::string& word : order.sections) {
      const auto* section = zanbar::sections::FindSection(word);
      FUZZ_REQUIRE(section != nullptr && section->exercises != nullptr);
      FUZZ_REQUIRE(zanbar::sections::FindLevel(section->exercises(), order.level) != nullptr);
      FUZZ_REQUIRE(std::count(order.sections.begin(), order.sections.end(), word) == 1);
    }
    FUZZ_REQUIRE(order.count >= zanbar::worksheet::kFewestExercises &&
                 order.count <= zanbar::worksheet::kMostExercises);
    FUZZ_REQUIRE(order.versions >= 1 && order.versions <= zanbar::worksheet::kMostVersions);
    return 0;
  }
  if (request.kind == Request::Kind::Practice || request.kind == Request::Kind::Progress) {
    // A pupil named; practice of every section, or of one whose skills are known.
    FUZZ_REQUIRE(!request.pupil.empty());
    FUZZ_REQUIRE(request.kind == Request::Kind::Practice || request.section.empty());
    if (!request.section.empty()) {
      const auto* section = zanbar::sections::FindSection(request.section);
      FUZZ_REQUIRE(section != nullptr && section->skills != nullptr);
    }
    return 0;
  }
  if (request.kind == Request::Kind::ProgressInit) {
    FUZZ_REQUIRE(!request.service.empty() && !request.database.empty());
    return 0;
  }
  if (request.kind == Request::Kind::ProgressClass) {
    // One class, and either one pupil or a list of names.
    FUZZ_REQUIRE(!request.className.empty() && request.className[0] != '-');
    FUZZ_REQUIRE(request.pupil.empty() != request.nameList.empty());
    return 0;
  }
  if (request.kind == Request::Kind::ProgressExport) {
    FUZZ_REQUIRE(request.output.size() > 4 &&
                 (request.output.ends_with(".csv") || request.output.ends_with(".ods")));
    return 0;
  }
  const auto* section = zanbar::sections::FindSection(request.section);
  FUZZ_REQUIRE(section != nullptr);
  if (request.kind == Request::Kind::Check) {
    // Checking a pupil's working is offered where the section has a worked solution.
    FUZZ_REQUIRE(!section->solveButton.empty());
    FUZZ_REQUIRE(request.values.size() == section->boxes.size());
    FUZZ_REQUIRE(!request.save && !request.image);
    FUZZ_REQUIRE(arguments.size() == 2 + request.values.size());
    return 0;
  }
  const bool solve = request.kind == Request::Kind::Solve;
  FUZZ_REQUIRE(!(solve ? section->solveButton : section->graphButton).empty());
  FUZZ_REQUIRE(request.values.size() == section->boxes.size());
  FUZZ_REQUIRE(solve ? !request.image : !request.save);
  const size_t optionWords = (request.save || request.image) ? 2 : 0;
  FUZZ_REQUIRE(arguments.size() == 2 + request.values.size() + optionWords);
  return 0;
}
