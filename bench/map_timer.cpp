// SPDX-License-Identifier: GPL-3.0-or-later
// Presses Enter on the X display and prints, in milliseconds, how long it takes until a
// top-level window with the given title is mapped. Seen from outside the program, so that the
// tutor and a bare window are timed alike. With --start it starts the program instead, times
// its first window with the title from the start, and ends the program again.
// Usage: map_timer TITLE [TIMEOUT_SECONDS]
//        map_timer --start TITLE PROGRAM [ARGUMENTS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string Title(Display* display, Window window) {
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &left,
                         &data) == Success &&
      data) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data) XFree(data);
  return title;
}

// The window manager's frame holds the program's window somewhere below it.
bool HoldsTitle(Display* display, Window window, const std::string& wanted, int depth = 0) {
  if (Title(display, window) == wanted) return true;
  if (depth > 3) return false;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i)
    found = HoldsTitle(display, children[i], wanted, depth + 1);
  if (children) XFree(children);
  return found;
}

// Enter through the XTEST extension, as a real key press reaches the program.
bool PressEnter(Display* display) {
  using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
  void* library = dlopen("libXtst.so.6", RTLD_NOW);
  if (!library) return false;
  const auto fake = reinterpret_cast<FakeKey>(dlsym(library, "XTestFakeKeyEvent"));
  if (!fake) return false;
  const unsigned int key = XKeysymToKeycode(display, XK_Return);
  fake(display, key, True, 0);
  fake(display, key, False, 0);
  XFlush(display);
  return true;
}

// Waits for the window with the title to be mapped, at most timeout from since: the
// milliseconds it took, or a negative number when it never came.
double MappedAfter(Display* display, const std::string& wanted, Clock::time_point since,
                   std::chrono::duration<double> timeout) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() - since < timeout) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || !HoldsTitle(display, event.xmap.window, wanted)) continue;
      return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    }
    poll(&connection, 1, 50);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool start = argc > 1 && std::strcmp(argv[1], "--start") == 0;
  if (argc < 2 || (start && argc < 4)) {
    std::fputs(
        "usage: map_timer TITLE [TIMEOUT_SECONDS]\n"
        "       map_timer --start TITLE PROGRAM [ARGUMENTS...]\n",
        stderr);
    return 2;
  }
  const std::string wanted = argv[start ? 2 : 1];
  const auto timeout =
      std::chrono::duration<double>(!start && argc > 2 ? std::atof(argv[2]) : 10.0);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto since = Clock::now();
  pid_t program = -1;
  if (start) {
    program = fork();
    if (program == 0) {
      execvp(argv[3], argv + 3);
      _exit(127);
    }
    if (program < 0) return 2;
  } else if (!PressEnter(display)) {
    return 2;
  }
  const double took = MappedAfter(display, wanted, since, timeout);
  if (program > 0) {
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
  }
  if (took < 0) return 1;
  std::printf("%.3f\n", took);
  return 0;
}
