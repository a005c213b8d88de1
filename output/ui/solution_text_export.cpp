// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/solution_text_export.h"

#include <QIODevice>
#include <stdexcept>

#include "output/core/solution_file.h"
#include "output/ui/file_saving.h"

namespace zanbar::output::ui {

// Encodes the text inside the callback given to WriteFile, whose false result stands for a failed
// conversion as well as an incomplete write.
bool WriteSolutionTextFile(const FileName& path, const std::string& text,
                           entry::Messages& messages) {
  return WriteFile(
      path,
      [&text](QIODevice& file) {
        try {
          const std::string bytes = SolutionFileBytes(text);
          // A short count, or -1 on an error, differs from the full size and so counts as failure.
          return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                 static_cast<qint64>(bytes.size());
        } catch (const std::runtime_error&) {
          return false;  // no converter for the code page
        }
      },
      messages);
}

}  // namespace zanbar::output::ui
