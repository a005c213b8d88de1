// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_command.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <iostream>
#include <random>

#include "entry/core/windowless_messages.h"
#include "entry/ui/font_substitutes.h"
#include "entry/ui/quiet_console.h"
#include "sections/section_table.h"
#include "worksheet/core/answered_worksheet.h"
#include "worksheet/core/exercise_list.h"
#include "worksheet/ui/worksheet_files.h"

namespace zanbar::worksheet::ui {
namespace {

// Runs shorter than this end too soon for a progress line to help.
constexpr int kProgressFrom = 20;

// The exercises asked for (made ones of the version of the seed), with the problems of a list's
// bad lines, or the list's refusal.
ExerciseList OrderedExercises(const WorksheetOrder& order, std::uint64_t seed, int version,
                              std::string& title, std::string& subtitle) {
  if (!order.listFile.empty()) {
    ExerciseList list = ReadExerciseListFile(order.listFile);
    // The list's first comment is the sheet's title.
    if (!list.title.empty()) title = list.title;
    return list;
  }
  std::vector<const sections::Section*> chosen;
  for (const std::string& word : order.sections) chosen.push_back(sections::FindSection(word));
  subtitle = MadeSubtitle(chosen, order.level, seed);
  if (order.versions > 1) subtitle += " - " + VersionName(version);
  ExerciseList made;
  made.exercises = MakeExercises(chosen, order.level, order.count, seed, version);
  return made;
}

// Each call overwrites the line through the carriage return, and the newline comes with the last.
// A run of 19 prints nothing; one of 20 goes from 1/20 to 20/20.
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
    std::string title = kDefaultTitle, subtitle;
    ExerciseList list = OrderedExercises(order, seed, version, title, subtitle);
    if (!list.refusal.empty()) {
      messages.ShowMessage(list.refusal);
      return 1;
    }
    AnsweredWorksheet worksheet =
        AnswerWorksheet(subtitle, list.exercises, std::move(list.problems), ShowProgress);
    worksheet.title = order.title.empty() ? title : order.title;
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
