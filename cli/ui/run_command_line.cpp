// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ui/run_command_line.h"

#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/core/command_line.h"
#include "cli/ui/run_check.h"
#include "cli/ui/run_practice.h"
#include "entry/core/printable_text.h"
#include "entry/core/windowless_messages.h"
#include "entry/ui/quiet_console.h"
#include "graph/core/sheet_ops.h"
#include "graph/ui/sheet_canvas.h"
#include "output/core/solution_lines.h"
#include "output/ui/graph_export.h"
#include "output/ui/solution_text_export.h"
#include "sections/common/core/headless_section.h"
#include "sections/section_table.h"
#include "worksheet/ui/worksheet_command.h"

namespace zanbar::cli {
namespace {

// The window's text with its CR LF line ends as LF, printable on a terminal.
void PrintText(const std::string& text) {
  const std::string lines = entry::PrintableLines(output::LineFeedText(text));
  // Out before anything the command writes to a file, which may be this same stream.
  std::cout << lines << '\n' << std::flush;
}

// A file name is bytes, whatever their encoding, and is written under exactly those bytes.
output::ui::FileName FileName(const std::string& name) {
  return output::ui::FileName::FromBytes(
      QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

int Solve(const Request& request, const sections::Section& section) {
  entry::ErrorStreamMessages messages;
  graph::SheetRecorder sheet;
  const auto outcome =
      sections::RunSectionCommand(section, sections::Verb::Solve, request.values, messages, sheet);
  if (outcome.output) PrintText(*outcome.output);
  // A handler that stopped leaves the file as it was.
  if (!outcome.completed) return 1;
  if (request.save &&
      !output::ui::WriteSolutionTextFile(FileName(*request.save), outcome.solutionText, messages))
    return 1;
  return 0;
}

// Whether everything printed reached its reader. Without this a full disk, a closed pipe or a
// file-size limit would end in status 0 with a short or empty file. Closing finds what a
// network file system reports only then; an output that was never open lost nothing.
bool OutputWritten() {
  std::cout.flush();
  const bool flushed = !std::cout.fail() && std::fflush(stdout) == 0 && !std::ferror(stdout);
  const bool closed = std::fclose(stdout) == 0 || errno == EBADF;
  return flushed && closed;
}

// The status to end with, once the output has been seen to reach its reader.
int Finished(int status) {
  if (OutputWritten()) return status;
  std::cerr << "zanbar: could not write the output\n";
  return status == 0 ? 1 : status;
}

int DrawGraph(const Request& request, const sections::Section& section) {
  entry::ErrorStreamMessages messages;
  graph::ui::SheetCanvas sheet;
  const auto outcome =
      sections::RunSectionCommand(section, sections::Verb::Graph, request.values, messages, sheet);
  if (outcome.output) PrintText(*outcome.output);
  if (!outcome.completed) return 1;
  if (request.image &&
      !output::ui::WriteGraphFile(FileName(*request.image), sheet.Image(), messages))
    return 1;
  return 0;
}

[[noreturn]] void Graph(const Request& request, const sections::Section& section, char* program) {
  // The sheet is drawn in memory: no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  entry::ui::QuietQtConsole();
  // Qt reads options such as -platform from its arguments; the box values are not its own.
  int qtArgumentCount = 1;
  char* qtArguments[] = {program, nullptr};
  // The sheet holds no text of its own drawing (its grid comes drawn), so no fonts are loaded.
  QGuiApplication app(qtArgumentCount, qtArguments);
  const int status = DrawGraph(request, section);
  // The process ends with the graphics system still up: tearing it down (its font configuration
  // above all) would take longer than the drawing, and a finished command needs none of it.
  std::_Exit(Finished(status));
}

int RunRequest(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = ParseArguments(arguments);
  if (!parsed.request) {
    std::cerr << "zanbar: " << entry::PrintableLines(parsed.error) << '\n' << UsageText();
    return 2;
  }
  const Request& request = *parsed.request;
  switch (request.kind) {
    case Request::Kind::Help:
      std::cout << UsageText();
      return 0;
    case Request::Kind::Version:
      std::cout << "zanbar 1.0\n";
      return 0;
    case Request::Kind::Solve:
      return Solve(request, *sections::FindSection(request.section));
    case Request::Kind::Graph:
      Graph(request, *sections::FindSection(request.section), argv[0]);
    case Request::Kind::Check:
      return RunCheck(request);
    case Request::Kind::Practice:
      return RunPractice(request, argv[0]);
    case Request::Kind::Progress:
      return RunProgress(request, argv[0]);
    case Request::Kind::ProgressInit:
    case Request::Kind::ProgressExport:
    case Request::Kind::ProgressClass:
      return RunProgressCommand(request, argv[0]);
    case Request::Kind::Worksheet:
      return worksheet::ui::RunWorksheetCommand(*request.worksheet, argv[0]);
  }
  return 2;
}

}  // namespace

int RunCommandLine(int argc, char** argv) { return Finished(RunRequest(argc, argv)); }

}  // namespace zanbar::cli
