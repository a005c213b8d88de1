// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/trusted_path.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "entry/core/printable_text.h"

namespace zanbar::entry {
namespace {

// The reason one step of the path gives, or empty.
std::string DistrustOfOne(const std::string& path, uid_t user) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return "تعذر فحص " + PrintableText(path);
  if (status.st_uid != 0 && status.st_uid != user) return PrintableText(path) + " ملك مستخدم آخر";
  // A sticky folder, as the system's temporary folder is, lets others add entries of their own
  // but never replace or rename one of ours; the step below it is judged by its owner.
  const bool sticky = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0;
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !sticky)
    return "يمكن لغير مالك " + PrintableText(path) + " الكتابة فيه";
  return {};
}

}  // namespace

std::string DistrustOf(const std::string& path, uid_t user) {
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                             &std::free);
  if (!resolved) return "الملف غير موجود: " + PrintableText(path);
  // From the file itself up to the root folder.
  for (std::string step = resolved.get();;) {
    if (std::string why = DistrustOfOne(step, user); !why.empty()) return why;
    if (step == "/") return {};
    const std::size_t slash = step.find_last_of('/');
    step = slash == 0 ? "/" : step.substr(0, slash);
  }
}

}  // namespace zanbar::entry
