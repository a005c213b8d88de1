// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sql/class_files.h"

#include <QSaveFile>

#include "entry/core/capped_file.h"
#include "output/ui/open_document.h"
#include "progress/sql/sql_progress_store.h"

namespace zanbar::progress::sql {
namespace {

// A class's list: a few dozen names, never more than a school's.
constexpr entry::ReadCaps kNameListCaps{.bytes = std::size_t{1024} * 1024, .lines = 10000};

}  // namespace

// The list is read whole, within the caps, before the store is touched, so a file that cannot be
// read changes no class. A StoreFailure from PutInClass ends the loop, and the problems gathered
// until then are not returned.
std::vector<std::string> ImportNameList(SqlProgressStore& store, const std::string& listFile,
                                        const std::string& className) {
  const auto list = entry::ReadCappedFile(listFile, kNameListCaps);
  if (!list.Read()) throw StoreFailure(listFile + ": " + list.problem);
  std::vector<std::string> problems;
  for (const auto& name : NamesInList(list.text, problems)) store.PutInClass(name, className);
  return problems;
}

void WriteClassFile(const ClassView& view, const QString& file) {
  // QSaveFile writes to a temporary file and puts it in the target's place at commit; leaving this
  // function by a throw before that discards it.
  QSaveFile output(file);
  bool written = output.open(QIODevice::WriteOnly);
  if (file.endsWith(QStringLiteral(".ods"), Qt::CaseInsensitive)) {
    std::vector<std::vector<output::ui::SpreadsheetCell>> rows;
    for (const auto& cells : ClassTable(view)) {
      auto& row = rows.emplace_back();
      for (const auto& cell : cells)
        row.push_back({QString::fromStdString(cell.text), cell.number});
    }
    QString error;
    written = written &&
              output::ui::WriteSpreadsheet(output, QString::fromUtf8("متابعة الفصل"), rows, error);
  } else {
    const std::string csv = ClassCsv(view);
    // The count is compared with the size, so a short write is a failure too.
    written = written && output.write(csv.data(), static_cast<qint64>(csv.size())) ==
                             static_cast<qint64>(csv.size());
  }
  // When something failed earlier, the || skips commit and the old file stays as it was.
  if (!written || !output.commit()) throw StoreFailure("تعذر كتابة الملف: " + file.toStdString());
}

}  // namespace zanbar::progress::sql
