// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace zanbar::entry::testing {

// An empty folder beside the tests' program, in the build tree, which root or the user owns and
// no one else may write (the system's temporary folder is anyone's); removed again at the end.
class BuildTreeFolder {
 public:
  explicit BuildTreeFolder(const std::string& stem)
      : path_(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
              (stem + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
  }
  ~BuildTreeFolder() { std::filesystem::remove_all(path_); }
  BuildTreeFolder(const BuildTreeFolder&) = delete;
  BuildTreeFolder& operator=(const BuildTreeFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zanbar::entry::testing
