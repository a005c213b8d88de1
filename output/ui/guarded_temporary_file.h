// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace zanbar::output::ui {

// A new file under a short name of its own in a given folder, for a save that renames it over
// its target once it is whole. Until then an interrupt or a request to end (SIGINT, SIGTERM,
// SIGHUP) first removes it and then ends the program as the signal would have; destroyed
// without the rename, it is removed. One lives at a time.
class GuardedTemporaryFile {
 public:
  // The folder's name ends in '/', or is empty for the working folder.
  explicit GuardedTemporaryFile(const std::string& folder);
  ~GuardedTemporaryFile();
  GuardedTemporaryFile(const GuardedTemporaryFile&) = delete;
  GuardedTemporaryFile& operator=(const GuardedTemporaryFile&) = delete;

  // The descriptor to write through; negative when the file could not be made (errno says
  // why).
  int Descriptor() const { return descriptor_; }
  // Closes the file and renames it over the target; false with errno set when either fails,
  // and the file is then removed.
  bool CloseAndRenameTo(const std::string& target);

 private:
  int descriptor_ = -1;
};

}  // namespace zanbar::output::ui
