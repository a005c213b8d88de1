// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/file_saving.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <array>
#include <cerrno>
#include <string>

#include "entry/ui/qt_text.h"
#include "output/core/solution_file.h"
#include "output/ui/guarded_temporary_file.h"

namespace zanbar::output::ui {

using entry::ui::FromQt;
using entry::ui::ToQt;

namespace {

// Every write reached the file: the writer's own, the flush of what is still buffered, and
// none failed on the way (a failed write is remembered as the device's error).
bool WrittenWhole(QFileDevice& file, const std::function<bool(QIODevice&)>& write) {
  return write(file) && file.flush() && file.error() == QFileDevice::NoError;
}

constexpr int kMostLinks = 40;

// The folder part of a name, ending in '/'; empty for a name in the working folder.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// Where a symbolic link points, taken from the link's own folder; nothing when the name is no
// link.
std::optional<std::string> LinkTarget(const std::string& path) {
  std::array<char, PATH_MAX> target{};
  const ssize_t length = readlink(path.c_str(), target.data(), target.size() - 1);
  if (length <= 0) return std::nullopt;
  std::string next(target.data(), static_cast<size_t>(length));
  if (next.front() != '/') next = FolderOf(path) + next;
  return next;
}

// Whether the name leads through /proc/self/fd (as /dev/stdout and /dev/fd/N do) to a
// descriptor the program already holds, such as the file its output is redirected to.
bool NamesOpenDescriptor(std::string path) {
  for (int link = 0; link < kMostLinks; ++link) {
    if (path.starts_with("/proc/self/fd/") || path.starts_with("/dev/fd/")) return true;
    std::optional<std::string> next = LinkTarget(path);
    if (!next) return false;
    path = std::move(*next);
  }
  return false;
}

// A device, a pipe, a socket or an open descriptor is written in place, after what it
// already holds: replacing it would put a regular file where a device stood (as root, even
// over /dev/null) or cut a redirection off.
bool WriteInPlace(const QByteArray& path, const std::function<bool(QIODevice&)>& write) {
  // Without waiting: a pipe nobody reads fails here (ENXIO) rather than holding the program
  // until a reader comes. Writing then waits for the reader as usual.
  const int descriptor = open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return false;
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(descriptor);
    return false;
  }
  QFile file;
  if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    close(descriptor);
    return false;
  }
  const bool written = WrittenWhole(file, write);
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

// QSaveFile writes through a temporary beside the target, renamed over it only when the whole
// file is written; until then an existing file stays exactly as it was.
bool WriteWithQSaveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // QSaveFile renames even when the last buffered bytes could not be written, as on a full
  // disk; so the flush is checked here and a failure drops the temporary.
  if (!WrittenWhole(file, write)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The same by hand, byte for byte, with QSaveFile's own checks: a file the user may not write
// is refused even where the folder would let it be replaced, and the temporary, under a short
// name of its own, goes away on failure and on an interrupt.
bool WriteThroughShortTemporary(const std::string& target,
                                const std::function<bool(QIODevice&)>& write) {
  struct stat existing {};
  const bool replacing = stat(target.c_str(), &existing) == 0;
  if (replacing && S_ISDIR(existing.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (replacing && access(target.c_str(), W_OK) != 0) return false;
  GuardedTemporaryFile temporary(FolderOf(target));
  if (temporary.Descriptor() < 0) return false;
  bool written = false;
  {
    QFile file;
    written =
        file.open(temporary.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
        WrittenWhole(file, write);
  }
  const mode_t mode = replacing ? existing.st_mode & 07777 : NewFileMode();
  return written && fchmod(temporary.Descriptor(), mode) == 0 &&
         fsync(temporary.Descriptor()) == 0 && temporary.CloseAndRenameTo(target);
}

// The file a name stands for, its symbolic links followed as QSaveFile follows them (a dangling
// link stands for the file it names); nothing for a loop of links.
std::optional<std::string> FollowLinks(std::string path) {
  for (int link = 0; link <= kMostLinks; ++link) {
    std::optional<std::string> next = LinkTarget(path);
    if (!next) return path;
    path = std::move(*next);
  }
  errno = ELOOP;
  return std::nullopt;
}

// QSaveFile's temporary is the target's name and seven bytes more, for which a name near the
// system's longest has no room.
bool RoomForQSaveFileTemporary(const std::string& target) {
  return target.size() - FolderOf(target).size() + 7 <= NAME_MAX;
}

// A regular file, or a new one, is written through a temporary beside it: QSaveFile's where it
// can, by hand for a name Qt cannot spell or too long for QSaveFile's temporary.
bool WriteThroughTemporary(const FileName& path, const std::function<bool(QIODevice&)>& write) {
  const std::optional<std::string> target = FollowLinks(path.Bytes().toStdString());
  if (!target) return false;
  const std::optional<QString> qtName = path.QtName();
  if (qtName && RoomForQSaveFileTemporary(*target)) return WriteWithQSaveFile(*qtName, write);
  return WriteThroughShortTemporary(*target, write);
}

// The folder a name is saved into ("." for a bare name).
std::string FolderToSaveInto(const std::string& path) {
  const std::string folder = FolderOf(path);
  return folder.empty() ? "." : folder;
}

// Why a save failed, in words the pupil can act on, from the state of the name and its folder
// and the error of the call that failed; empty when neither says.
std::string WhyNotSaved(const std::string& path, int error) {
  struct stat target {};
  const bool exists = stat(path.c_str(), &target) == 0;
  if (exists && S_ISDIR(target.st_mode)) return "المسار مجلد";
  struct stat folder {};
  if (stat(FolderToSaveInto(path).c_str(), &folder) != 0)
    return errno == ENOTDIR ? "جزء من المسار ليس مجلدا" : "المجلد غير موجود";
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "القرص ممتلئ";
    case EFBIG:
      return "الملف أكبر مما يسمح به النظام";
    case EROFS:
      return "القرص للقراءة فقط";
    case EACCES:
    case EPERM:
      return "لا توجد صلاحية للكتابة";
    case ENAMETOOLONG:
      return "اسم الملف أطول مما يسمح به النظام";
    case ELOOP:
      return "الروابط الرمزية في المسار تدور في حلقة";
    case ENXIO:
    case EPIPE:
      return "لا يوجد برنامج يقرأ من هذا الأنبوب";
    default:
      break;
  }
  if (exists ? access(path.c_str(), W_OK) != 0
             : access(FolderToSaveInto(path).c_str(), W_OK | X_OK) != 0)
    return "لا توجد صلاحية للكتابة";
  return "";
}

}  // namespace

std::optional<QString> FileName::QtName() const {
  QString name = QFile::decodeName(bytes_);
  if (QFile::encodeName(name) != bytes_) return std::nullopt;
  return name;
}

bool WriteFile(const FileName& path, const std::function<bool(QIODevice&)>& write,
               entry::Messages& messages) {
  struct stat target {};
  const bool exists = stat(path.Bytes().constData(), &target) == 0;
  const bool inPlace =
      exists && !S_ISDIR(target.st_mode) &&
      (!S_ISREG(target.st_mode) || NamesOpenDescriptor(path.Bytes().toStdString()));
  errno = 0;
  const bool written =
      inPlace ? WriteInPlace(path.Bytes(), write) : WriteThroughTemporary(path, write);
  if (written) return true;
  const int error = errno;
  QString message = QString::fromUtf8("تعذر حفظ الملف:\n%1").arg(path.Shown());
  if (const std::string why = WhyNotSaved(path.Bytes().toStdString(), error); !why.empty())
    message += '\n' + ToQt(why);
  messages.ShowMessage(FromQt(message));
  return false;
}

}  // namespace zanbar::output::ui
