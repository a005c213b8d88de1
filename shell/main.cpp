// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include "shell/ui/application.h"

int main(int argc, char** argv) {
  // A write to a pipe whose reader has gone, or past a file-size limit, then fails like any
  // other and is reported, instead of ending the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  return zanbar::shell::RunApplication(argc, argv);
}
