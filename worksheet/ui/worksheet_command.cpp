// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_command.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include "entry/core/windowless_messages.h"
#include "entry/ui/application_setup.h"
#include "entry/ui/quiet_console.h"
#include "sections/section_table.h"
#include "worksheet/core/answered_worksheet.h"
#include "worksheet/core/exercise_list.h"
#include "worksheet/ui/worksheet_files.h"

namespace zanbar::worksheet::ui {
namespace {

// Runs shorter than this end too soon for a progress line to help.
constexpr int kProgressFrom = 20;

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return text;
}

// The exercises asked for (made ones of the version of the seed), with the problems of a list's
// bad lines; nothing when the list cannot be read.
std::optional<ExerciseList> OrderedExercises(const WorksheetOrder& order, std::uint64_t seed,
                                             int version, std::string& subtitle) {
  if (!order.listFile.empty()) {
    const std::optional<std::string> text = ReadWholeFile(order.listFile);
    if (!text) return std::nullopt;
    subtitle = order.listFile;
    return ReadExerciseList(*text);
  }
  std::vector<const sections::Section*> chosen;
  for (const std::string& word : order.sections) chosen.push_back(sections::FindSection(word));
  subtitle = MadeSubtitle(chosen, order.level, seed);
  if (order.versions > 1) subtitle += " - " + VersionName(version);
  return ExerciseList{MakeExercises(chosen, order.level, order.count, seed, version), {}};
}

void ShowProgress(int answered, int total) {
  if (total < kProgressFrom) return;
  std::cerr << "\rzanbar worksheet: " << answered << "/" << total << " exercises answered"
            << (answered == total ? "\n" : "") << std::flush;
}

}  // namespace

int RunWorksheetCommand(const WorksheetOrder& order, char* program) {
  // The graphs and the document are drawn in memory: no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  entry::ui::QuietQtConsole();
  // Qt writes a PDF's fonts in the order of a hash table: seeded alike, the same worksheet
  // makes the same bytes.
  QHashSeed::setDeterministicGlobalSeed();
  int qtArgumentCount = 1;
  char* qtArguments[] = {program, nullptr};
  QGuiApplication app(qtArgumentCount, qtArguments);
  entry::ui::RegisterFontSubstitutes();
  entry::ErrorStreamMessages messages;
  const std::uint64_t seed = order.seed.value_or(std::random_device()());
  bool whole = true;
  for (int version = 0; version < order.versions; ++version) {
    std::string subtitle;
    const std::optional<ExerciseList> list = OrderedExercises(order, seed, version, subtitle);
    if (!list) {
      messages.ShowMessage("تعذر قراءة ملف التمارين: " + order.listFile);
      return 1;
    }
    AnsweredWorksheet worksheet =
        AnswerWorksheet(subtitle, list->exercises, list->problems, ShowProgress);
    if (!order.title.empty()) worksheet.title = order.title;
    for (const auto& problem : worksheet.problems) messages.ShowMessage(problem);
    if (worksheet.exercises.empty()) {
      messages.ShowMessage("لا يوجد تمرين صالح لورقة العمل");
      return 1;
    }
    const std::string file = VersionFile(order.output, version, order.versions);
    const auto path = output::ui::FileName::FromBytes(
        QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    if (!WriteWorksheetFile(path, worksheet, order.parts, messages)) return 1;
    whole = whole && worksheet.problems.empty();
  }
  return whole ? 0 : 1;
}

}  // namespace zanbar::worksheet::ui
