#pragma once

// What an end-to-end test of the player needs from the machine: child
// processes, a virtual X display of its own, screenshots and xdotool.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// Xlib's connection, whose header would bring its macros along.
struct _XDisplay;

namespace vex::testing {

// A started program; killed (SIGKILL) if still running when destroyed.
class ChildProcess {
 public:
  // `passedFd`, when given, is the program's file descriptor 3.
  ChildProcess(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
               const std::filesystem::path& folder, std::optional<int> passedFd = std::nullopt);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The exit status once the program has ended within the time; nullopt if
  // it still runs (or was ended by a signal: then -1).
  std::optional<int> waitForExit(std::chrono::milliseconds limit);
  // Asks the program to end (SIGTERM), and kills it if it has not within
  // the time.
  void stop(std::chrono::milliseconds grace);
  // CPU time (user + system) the program has used so far.
  std::chrono::milliseconds cpuTime() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// True if every program is found on PATH.
bool onPath(const std::vector<std::string>& programs);

// Runs a shell command; its standard output, nullopt if it failed.
std::optional<std::string> runShell(const std::string& command);

struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Single pixels of a screen, read through a connection of its own, fast
// enough to watch frames that last a few milliseconds.
class ScreenSampler {
 public:
  explicit ScreenSampler(const std::string& display);
  ScreenSampler(const ScreenSampler&) = delete;
  ScreenSampler& operator=(const ScreenSampler&) = delete;
  ~ScreenSampler();

  bool isOpen() const { return display_ != nullptr; }
  // The pixel as 0xRRGGBB.
  std::uint32_t at(ScreenPoint point) const;

 private:
  ::_XDisplay* display_;
};

enum class WindowManager { None, Openbox };

// An Xvfb server on a display number nobody uses, with openbox managing its
// windows when asked for. Ended at destruction so that it removes its lock
// file and socket.
class XvfbSession {
 public:
  XvfbSession(std::int32_t width, std::int32_t height, WindowManager windowManager = WindowManager::None);
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;
  ~XvfbSession();
  // The server runs, and the window manager asked for has taken over.
  bool ready() const { return ready_; }
  // ":N"
  const std::string& display() const { return display_; }

  // xdotool with these arguments on this display; false if it failed.
  bool xdotool(const std::string& arguments) const;
  // The id of the visible window that the process shows.
  std::optional<std::string> windowOf(pid_t process) const;
  // The top-left corner, on the screen, of the inside of that window (its
  // frame left out), and the inside's size.
  std::optional<ScreenPoint> windowOrigin(pid_t process) const;
  std::optional<ScreenPoint> windowSize(pid_t process) const;
  // Asks the window manager to maximise the process's window, as its
  // maximise button does (an EWMH state request).
  bool maximise(pid_t process) const;
  // The screen's pixels in the rectangle, as red, green, blue bytes.
  std::optional<std::vector<std::uint8_t>> screenshot(std::int32_t x, std::int32_t y, std::int32_t width,
                                                      std::int32_t height) const;

 private:
  std::string display_;
  bool startServer(int number, std::int32_t width, std::int32_t height);
  bool startWindowManager();
  // Two values of xwininfo about the process's window.
  std::optional<ScreenPoint> windowInfo(pid_t process, const std::string& first, const std::string& second) const;

  std::optional<ChildProcess> server_;
  std::optional<ChildProcess> windowManager_;
  bool ready_ = false;
};

}  // namespace vex::testing
