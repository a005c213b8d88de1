// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_command.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <iostream>
#include <random>

#include "entry/core/windowless_messages.h"
#include "entry/ui/application_setup.h"
#include "entry/ui/quiet_console.h"
#include "sections/section_table.h"
#include "worksheet/core/exercise_list.h"
#include "worksheet/ui/answered_worksheet.h"
#include "worksheet/ui/worksheet_document.h"
#include "worksheet/ui/worksheet_files.h"

namespace zanbar::worksheet::ui {
namespace {

// Runs shorter than this end too soon for a progress line to help.
constexpr int kProgressFrom = 20;

// The exercises asked for, with the problems of a list's bad lines, or the list's refusal.
ExerciseList OrderedExercises(const WorksheetOrder& order, std::string& subtitle) {
  if (!order.listFile.empty()) {
    ExerciseList list = ReadExerciseListFile(order.listFile);
    subtitle = list.title;
    return list;
  }
  const sections::Section& section = *sections::FindSection(order.section);
  const sections::ExerciseLevel& level = *sections::FindLevel(section.exercises(), order.level);
  const std::uint64_t seed = order.seed.value_or(std::random_device()());
  subtitle = MadeSubtitle(section, level, seed);
  ExerciseList made;
  made.exercises = MakeExercises(section, level, order.count, seed);
  return made;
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
  int qtArgumentCount = 1;
  char* qtArguments[] = {program, nullptr};
  QGuiApplication app(qtArgumentCount, qtArguments);
  entry::ui::RegisterFontSubstitutes();
  entry::ErrorStreamMessages messages;
  std::string subtitle;
  ExerciseList list = OrderedExercises(order, subtitle);
  if (!list.refusal.empty()) {
    messages.ShowMessage(list.refusal);
    return 1;
  }
  const AnsweredWorksheet worksheet =
      AnswerWorksheet(subtitle, list.exercises, std::move(list.problems), ShowProgress);
  for (const auto& problem : worksheet.problems) messages.ShowMessage(problem);
  if (worksheet.exercises.empty()) {
    messages.ShowMessage("لا يوجد تمرين صالح لورقة العمل");
    return 1;
  }
  const auto document = BuildWorksheetDocument(worksheet);
  const auto path = output::ui::FileName::FromBytes(
      QByteArray(order.output.data(), static_cast<qsizetype>(order.output.size())));
  if (!WriteWorksheetFile(path, *document, messages)) return 1;
  return worksheet.problems.empty() ? 0 : 1;
}

}  // namespace zanbar::worksheet::ui
