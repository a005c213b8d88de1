#include "cli/ui/run_command_line.h"

#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <iostream>
#include <string>
#include <vector>

#include "cli/core/command_line.h"
#include "entry/core/form_model.h"
#include "entry/core/number_text.h"
#include "entry/ui/application_setup.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/quiet_console.h"
#include "graph/core/sheet_ops.h"
#include "graph/ui/sheet_canvas.h"
#include "output/core/solution_file.h"
#include "output/ui/file_saving.h"
#include "sections/one/core/frm_one.h"
#include "sections/one/core/one_solution.h"
#include "sections/shbka/core/frm_shbka.h"
#include "sections/shbka/core/pair_plot.h"

namespace zanbar::cli {
namespace {

// Messages go to stderr, one a line.
class StreamMessages : public entry::Messages {
 public:
  void ShowMessage(std::string_view text) override { std::cerr << text << '\n'; }
  bool AskYesNo(std::string_view text, std::string_view) override {
    std::cerr << text << '\n';
    return false;
  }
};

// The solution window without a screen: it starts with the blank mark, as the window does.
class SolutionRecorder : public output::SolutionPort {
 public:
  void Show() override {}
  void SetText(std::string_view text) override {
    text_ = text;
    written_ = true;
  }
  std::string Text() override { return text_; }
  bool Written() const { return written_; }

 private:
  std::string text_{entry::BlankMark};
  bool written_ = false;
};

class NoWindows : public sections::Host {
 public:
  void SetCommand(entry::CommandItem, bool) override {}
  void UnloadPictureWindows() override {}
};

// The section's entry window without a screen, loaded, with the given box texts typed in.
struct HeadlessSection {
  HeadlessSection(std::unique_ptr<sections::EntryForm> entryForm, sections::Ports& ports)
      : form(std::move(entryForm)),
        model(form->Spec(), [this](std::string_view box) { form->TextChanged(model, box); }) {
    form->Load(model, ports);
  }
  void Type(const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i)
      model.SetText("Text" + std::to_string(i + 1), values[i]);
  }
  std::unique_ptr<sections::EntryForm> form;
  entry::FormModel model;
};

void PrintText(const std::string& text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      lines += '\n';
      ++i;
    } else {
      lines += text[i];
    }
  }
  std::cout << lines << '\n';
}

int Solve(const Request& request) {
  StreamMessages messages;
  graph::SheetRecorder sheet;
  SolutionRecorder solution;
  NoWindows host;
  sections::Ports ports{messages, sheet, solution, host};
  HeadlessSection section(std::make_unique<sections::one::FrmOne>(), ports);
  section.Type(request.values);
  const bool completed = sections::one::Command1_Click(section.model, ports);
  if (solution.Written()) PrintText(solution.Text());
  if (request.save) {
    const std::string bytes = output::SolutionFileBytes(solution.Text());
    const bool saved = output::ui::WriteFile(
        entry::ui::ToQt(*request.save),
        [&bytes](QIODevice& file) {
          return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                 static_cast<qint64>(bytes.size());
        },
        messages);
    if (!saved) return 1;
  }
  return completed ? 0 : 1;
}

int Graph(const Request& request, int argc, char** argv) {
  // The sheet is drawn in memory: no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  entry::ui::QuietQtConsole();
  QGuiApplication app(argc, argv);
  entry::ui::RegisterFontSubstitutes();
  StreamMessages messages;
  graph::ui::SheetCanvas sheet;
  SolutionRecorder solution;
  NoWindows host;
  sections::Ports ports{messages, sheet, solution, host};
  HeadlessSection section(std::make_unique<sections::shbka::FrmShbka>(), ports);
  section.Type(request.values);
  const bool completed = sections::shbka::Command1_Click(section.model, ports);
  if (request.image) {
    const QString path = entry::ui::ToQt(*request.image);
    const char* format = path.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
    if (!sheet.Image().save(path, format)) {
      std::cerr << "تعذر حفظ الملف " << *request.image << '\n';
      return 1;
    }
  }
  return completed ? 0 : 1;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = ParseArguments(arguments);
  if (!parsed.request) {
    std::cerr << "zanbar: " << parsed.error << '\n' << UsageText();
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
      return Solve(request);
    case Request::Kind::Graph:
      return Graph(request, argc, argv);
  }
  return 2;
}

}  // namespace zanbar::cli
