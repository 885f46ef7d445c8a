// text_probe: watches a rectangle of the X screen for the first pure white
// pixel, the colour of the player's text, polling every half millisecond.
//
//   text_probe X Y W H [TIMEOUT_MS] [-- PROGRAM ARGS...]
//
// With a program, the probe starts it and prints "started PID SECONDS" with
// the moment it was started; then, with or without one, "ready SECONDS" once
// it watches, and "white SECONDS" when the pixel appears ("timeout SECONDS"
// when it does not).  Times are CLOCK_MONOTONIC seconds, the clock of
// Python's time.monotonic().  A started program is left running; a SIGTERM
// to the probe ends it too, and the probe exits when the program has ended.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t program = -1;

double now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

void endProgram(int) {
  if (program > 0) kill(program, SIGTERM);
}

bool hasWhite(Display* display, int x, int y, int width, int height) {
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!image) return false;
  bool found = false;
  for (int row = 0; row < height && !found; ++row)
    for (int column = 0; column < width && !found; ++column)
      found = (XGetPixel(image, column, row) & 0xFFFFFF) == 0xFFFFFF;
  XDestroyImage(image);
  return found;
}

pid_t start(char** arguments) {
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(arguments[0], arguments);
    std::perror(arguments[0]);
    _exit(127);
  }
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  int separator = argc;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--") separator = i;
  if (separator < 5) {
    std::fprintf(stderr, "usage: text_probe X Y W H [TIMEOUT_MS] [-- PROGRAM ARGS...]\n");
    return 2;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
  const double timeout = separator > 5 ? std::atof(argv[5]) / 1000 : 10.0;

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "text_probe: cannot open the display\n");
    return 1;
  }
  std::signal(SIGTERM, endProgram);
  const double begin = now();
  if (separator < argc) {
    program = start(argv + separator + 1);
    std::printf("started %d %.6f\n", int(program), begin);
  }
  std::printf("ready %.6f\n", now());
  std::fflush(stdout);

  bool seen = false;
  while (!seen && now() - begin < timeout) {
    seen = hasWhite(display, x, y, width, height);
    if (!seen) usleep(500);
  }
  std::printf("%s %.6f\n", seen ? "white" : "timeout", now());
  std::fflush(stdout);
  XCloseDisplay(display);

  if (program > 0) waitpid(program, nullptr, 0);
  return seen ? 0 : 1;
}
