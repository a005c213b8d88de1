// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "progress/core/class_view.h"

// The class's files, the same from the command line and from «متابعة الفصل»: a list of names
// read into a class, and the class view written for a spreadsheet.
namespace zanbar::progress::sql {

class SqlProgressStore;

// Puts each name of the list file (a name a line, or a CSV's first field: NamesInList) in the
// class, which is made when missing. Returns the lines passed over, each in Arabic with its
// number; throws StoreFailure for a file that cannot be read, in Arabic, and for the store's
// refusals.
std::vector<std::string> ImportNameList(SqlProgressStore& store, const std::string& listFile,
                                        const std::string& className);

// Writes the view as an OpenDocument spreadsheet for a name ending in ".ods", else as CSV;
// the file is replaced only when the new one is whole. Throws StoreFailure when it cannot be
// written.
void WriteClassFile(const ClassView& view, const QString& file);

}  // namespace zanbar::progress::sql
