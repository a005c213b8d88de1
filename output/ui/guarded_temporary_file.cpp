// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/guarded_temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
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

}  // namespace

GuardedTemporaryFile::GuardedTemporaryFile(const std::string& folder) {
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
  {
    HeldSignals held;
    if (armed) unlink(temporaryName.data());
    armed = false;
  }
  RestoreHandlers();
  errno = savedErrno;
}

bool GuardedTemporaryFile::CloseAndRenameTo(const std::string& target) {
  if (close(std::exchange(descriptor_, -1)) != 0) return false;
  HeldSignals held;
  if (rename(temporaryName.data(), target.c_str()) != 0) return false;
  armed = false;
  return true;
}

}  // namespace zanbar::output::ui
