// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace zanbar::output::ui {

// A new file in a given folder, for a save that puts it in place of its target once it is
// whole. Where the file system makes unnamed files (O_TMPFILE: ext4, xfs, btrfs, tmpfs) it has
// no name until then, so nothing is left behind however the program ends, SIGKILL included;
// it is given a name only for the rename over an existing target, with the ending signals held
// back. Elsewhere (NFS, FAT, older kernels) it has a short name of its own: an interrupt or a
// request to end (SIGINT, SIGTERM, SIGHUP) first removes it and then ends the program as the
// signal would have, and only SIGKILL or a crash can leave it. Destroyed without the rename, it
// is removed. One lives at a time.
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
  // Closes the file and puts it in place of the target; false with errno set when that fails,
  // and the file is then removed.
  bool CloseAndRenameTo(const std::string& target);
  // Whether the file has no name (the file system makes unnamed files).
  bool Unnamed() const { return unnamed_; }

 private:
  bool LinkAndRenameTo(const std::string& target);

  std::string folder_;
  int descriptor_ = -1;
  bool unnamed_ = false;
};

}  // namespace zanbar::output::ui
