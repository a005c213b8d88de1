// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/guarded_temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace zanbar::output::ui {
namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// What the signal handler reads: the temporary's name is written before `armed` says the file
// is there, and `armed` goes false once the name no longer is the temporary's.
std::array<char, PATH_MAX> temporaryName{};
std::atomic<bool> armed = false;
static_assert(std::atomic<bool>::is_always_lock_free, "read from a signal handler");
std::array<struct sigaction, kEndingSignals.size()> previousActions{};
std::array<bool, kEndingSignals.size()> handled{};

extern "C" void RemoveTemporaryThenEnd(int signal) {
  const int savedErrno = errno;
  if (armed) unlink(temporaryName.data());
  for (size_t i = 0; i < kEndingSignals.size(); ++i)
    if (kEndingSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  // Held back until this handler returns, then taken as it would have been without us.
  raise(signal);
  errno = savedErrno;
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryThenEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
    // A signal the program ignores ends nothing (a job started in the background ignores
    // interrupts), so it stays ignored.
    handled[i] = previousActions[i].sa_handler != SIG_IGN;
    if (handled[i]) sigaction(kEndingSignals[i], &action, nullptr);
  }
}

void RestoreHandlers() {
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (handled[i]) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    handled[i] = false;
  }
}

// Holds the ending signals back in this thread while the temporary comes or goes together with
// the flag that tells the handler about it.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &saved_);
  }
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t saved_{};
};

// The file systems that make no unnamed file say so with one of these; any other error (no
// such folder, no permission) is the save's own.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// A short name not yet in the folder, ".zanbar-" and six letters or digits drawn at random.
std::string RandomName(const std::string& folder) {
  constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::array<unsigned char, 6> drawn{};
  if (getrandom(drawn.data(), drawn.size(), 0) != ssize_t(drawn.size())) drawn.fill(0);
  std::string name = folder + ".zanbar-";
  for (const unsigned char byte : drawn) name += kLetters[byte % kLetters.size()];
  return name;
}

// Gives the unnamed file behind the descriptor a name: through /proc, which any user may, else
// by the descriptor itself, which needs a privilege.
int LinkUnnamed(int descriptor, const std::string& name) {
  const std::string unnamed = "/proc/self/fd/" + std::to_string(descriptor);
  if (linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return -1;
  return linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
}

}  // namespace

GuardedTemporaryFile::GuardedTemporaryFile(const std::string& folder) : folder_(folder) {
  descriptor_ = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (descriptor_ >= 0 || !NoUnnamedFiles(errno)) {
    unnamed_ = descriptor_ >= 0;
    return;
  }
  // Short whatever the target's name, so a name near the system's longest still has room.
  const std::string pattern = folder + ".zanbar-XXXXXX";
  if (pattern.size() >= temporaryName.size()) {
    errno = ENAMETOOLONG;
    return;
  }
  InstallHandlers();
  HeldSignals held;
  *std::copy(pattern.begin(), pattern.end(), temporaryName.begin()) = '\0';
  descriptor_ = mkostemp(temporaryName.data(), O_CLOEXEC);
  armed = descriptor_ >= 0;
  if (descriptor_ < 0) {
    const int savedErrno = errno;
    RestoreHandlers();
    errno = savedErrno;
  }
}

GuardedTemporaryFile::~GuardedTemporaryFile() {
  // The caller reads why a save failed after this has cleaned up.
  const int savedErrno = errno;
  if (descriptor_ >= 0) close(descriptor_);
  if (unnamed_) {
    errno = savedErrno;
    return;
  }
  {
    HeldSignals held;
    if (armed) unlink(temporaryName.data());
    armed = false;
  }
  RestoreHandlers();
  errno = savedErrno;
}

bool GuardedTemporaryFile::CloseAndRenameTo(const std::string& target) {
  if (unnamed_) return LinkAndRenameTo(target);
  if (close(std::exchange(descriptor_, -1)) != 0) return false;
  HeldSignals held;
  if (rename(temporaryName.data(), target.c_str()) != 0) return false;
  armed = false;
  return true;
}

// A new target is the unnamed file's first name. An existing one is replaced in one step by a
// rename, which needs a name to rename: the file has one for that moment only, with the ending
// signals held back until it is gone.
bool GuardedTemporaryFile::LinkAndRenameTo(const std::string& target) {
  HeldSignals held;
  if (LinkUnnamed(descriptor_, target) == 0) return close(std::exchange(descriptor_, -1)) == 0;
  if (errno != EEXIST) return false;
  std::string named;
  for (int tries = 0; tries < 100; ++tries) {
    named = RandomName(folder_);
    if (LinkUnnamed(descriptor_, named) == 0) break;
    if (errno != EEXIST) return false;
    named.clear();
  }
  if (named.empty()) return false;
  if (close(std::exchange(descriptor_, -1)) == 0 && rename(named.c_str(), target.c_str()) == 0)
    return true;
  const int savedErrno = errno;
  unlink(named.c_str());
  errno = savedErrno;
  return false;
}

}  // namespace zanbar::output::ui
