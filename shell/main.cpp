// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

#include "shell/ui/start.h"

int main(int argc, char** argv) {
  // A write to a pipe whose reader has gone, or past a file-size limit, then fails like any
  // other and is reported, instead of ending the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // Every reader answers its faults itself; this is the last guard, so that nothing the
  // program did not foresee ends it in an abort without a word.
  try {
    return zanbar::shell::RunApplication(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("zanbar: نفدت الذاكرة المتاحة للبرنامج فتوقف\n", stderr);
  } catch (const std::exception&) {
    std::fputs("zanbar: حدث خطأ لم يتوقعه البرنامج فتوقف\n", stderr);
  }
  return 1;
}
