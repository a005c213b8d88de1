// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace zanbar::entry {

// How much of a file the program takes in at most: a file larger or longer is refused whole.
struct ReadCaps {
  std::size_t bytes = 0;
  std::size_t lines = 0;
};

// A file read whole, or why not.
struct FileText {
  std::string text;
  std::string problem;  // in Arabic ("هذا مجلد وليس ملفا"); empty when the text was read
  bool missing = false;  // no file of that name (the problem says so too)
  bool Read() const { return problem.empty(); }
};

// Reads a regular file of at most caps.bytes bytes and caps.lines lines. Folders, devices
// (/dev/zero), FIFOs and sockets are refused without reading, so nothing blocks or grows
// without end; a file that reports no size (as in /proc) is read only up to the caps. No read
// error throws: each is a problem.
FileText ReadCappedFile(const std::string& path, ReadCaps caps);

}  // namespace zanbar::entry
