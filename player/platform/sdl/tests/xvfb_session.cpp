#include "player/platform/sdl/tests/xvfb_session.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace vex::testing {

namespace {

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const auto equals = text.find('=');
    if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : changes) merged[name] = value;
  std::vector<std::string> result;
  for (const auto& [name, value] : merged) result.push_back(name + "=" + value);
  return result;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& text : strings) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// The process named by the display's lock file: 0 without a lock file, -1
// for one that cannot be read.
pid_t lockHolder(int number) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  if (!lock) return 0;
  pid_t holder = 0;
  if (!(lock >> holder) || holder <= 0) return -1;
  return holder;
}

// No server holds the number: it has no lock file, or one naming a process
// that is gone, as a server that was killed leaves behind (a new server
// replaces such a lock file and socket itself).
bool isDisplayFree(int number) {
  const pid_t holder = lockHolder(number);
  if (holder == 0) return true;
  return holder > 0 && kill(holder, 0) != 0 && errno == ESRCH;
}

// Sessions that start at the same moment (tests run side by side) take turns
// while they pick a number and start a server on it: two servers started
// together on one stale number can each remove the other's lock file and
// socket, and leave the display unreachable.
class TakingTurns {
 public:
  explicit TakingTurns(const char* path) : fd_(open(path, O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  TakingTurns(const TakingTurns&) = delete;
  TakingTurns& operator=(const TakingTurns&) = delete;
  ~TakingTurns() {
    if (fd_ >= 0) close(fd_);
  }

 private:
  int fd_;
};

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment, const std::filesystem::path& folder,
                           std::optional<int> passedFd) {
  std::vector<std::string> argumentCopy = arguments;
  std::vector<std::string> environmentCopy = environmentWith(environment);
  std::vector<char*> argv = pointers(argumentCopy);
  std::vector<char*> envp = pointers(environmentCopy);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (passedFd) posix_spawn_file_actions_adddup2(&actions, *passedFd, 3);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (pid_ <= 0 || status_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!status_ && pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
  if (pid_ <= 0 || status_) return;
  kill(pid_, SIGTERM);
  waitForExit(grace);
}

std::chrono::milliseconds ChildProcess::cpuTime() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses: utime is the
  // 14th field, stime the 15th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stoll(field);
  }
  return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

ScreenSampler::ScreenSampler(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

ScreenSampler::~ScreenSampler() {
  if (display_) XCloseDisplay(display_);
}

std::uint32_t ScreenSampler::at(ScreenPoint point) const {
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), point.x, point.y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const auto pixel = std::uint32_t(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

bool onPath(const std::vector<std::string>& programs) {
  for (const std::string& program : programs) {
    if (std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) != 0) return false;
  }
  return true;
}

std::optional<std::string> runShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  std::array<char, 65536> buffer{};
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), count);
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

namespace {

// The display numbers to try: VEX_XVFB_DISPLAYS=FIRST-LAST if set (so that
// runs sharing a machine keep apart), else 70 to 199.
std::pair<int, int> displayNumbers() {
  const char* range = std::getenv("VEX_XVFB_DISPLAYS");
  int first = 0, last = 0;
  if (range && std::sscanf(range, "%d-%d", &first, &last) == 2 && first >= 0 && first <= last) return {first, last};
  return {70, 199};
}

}  // namespace

XvfbSession::XvfbSession(std::int32_t width, std::int32_t height, WindowManager windowManager) {
  {
    const TakingTurns turn("/tmp/vex-xvfb-sessions.lock");
    const auto [first, last] = displayNumbers();
    for (int number = first; number <= last && !ready_; ++number) {
      if (isDisplayFree(number)) ready_ = startServer(number, width, height);
    }
  }
  if (ready_ && windowManager == WindowManager::Openbox) ready_ = startWindowManager();
}

// Xvfb writes the display number to the descriptor once it listens there,
// and ends without a word when another server holds the number (one that
// started since the check): readiness is known exactly, and only for this
// server.
bool XvfbSession::startServer(int number, std::int32_t width, std::int32_t height) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  display_ = ":" + std::to_string(number);
  server_.emplace(
      // Without -noreset the server starts afresh whenever its last client
      // goes, forgetting the keys xdotool holds down.
      std::vector<std::string>{"Xvfb", display_, "-displayfd", "3", "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                               "-noreset"},
      std::map<std::string, std::string>{}, "/", ends[1]);
  close(ends[1]);
  std::string written;
  pollfd reading{ends[0], POLLIN, 0};
  char byte = 0;
  while (written.find('\n') == std::string::npos && poll(&reading, 1, 10000) == 1 && read(ends[0], &byte, 1) == 1)
    written += byte;
  close(ends[0]);
  if (written == std::to_string(number) + "\n") return true;
  server_->stop(std::chrono::seconds(2));
  server_.reset();
  return false;
}

XvfbSession::~XvfbSession() {
  windowManager_.reset();
  if (server_) server_->stop(std::chrono::seconds(2));
}

bool XvfbSession::startWindowManager() {
  windowManager_.emplace(std::vector<std::string>{"openbox", "--sm-disable"},
                         std::map<std::string, std::string>{{"DISPLAY", display_}}, "/");
  // Running once it has named its check window on the root window.
  for (int wait = 0; wait < 100; ++wait) {
    const auto check = runShell("DISPLAY=" + display_ + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
    if (check && check->find("window id") != std::string::npos) return true;
    if (windowManager_->waitForExit(std::chrono::milliseconds(50))) return false;
  }
  return false;
}

std::optional<std::string> XvfbSession::windowOf(pid_t process) const {
  const auto window = runShell("DISPLAY=" + display_ + " xdotool search --onlyvisible --pid " +
                               std::to_string(process) + " 2>/dev/null");
  if (!window || window->empty()) return std::nullopt;
  return window->substr(0, window->find('\n'));
}

std::optional<ScreenPoint> XvfbSession::windowInfo(pid_t process, const std::string& first,
                                                   const std::string& second) const {
  const auto window = windowOf(process);
  if (!window) return std::nullopt;
  const auto info = runShell("DISPLAY=" + display_ + " xwininfo -id " + *window + " 2>/dev/null");
  if (!info) return std::nullopt;
  const auto valueAfter = [&](const std::string& label) -> std::optional<std::int32_t> {
    const auto at = info->find(label);
    if (at == std::string::npos) return std::nullopt;
    return std::int32_t(std::stol(info->substr(at + label.size())));
  };
  const auto x = valueAfter(first);
  const auto y = valueAfter(second);
  if (!x || !y) return std::nullopt;
  return ScreenPoint{*x, *y};
}

std::optional<ScreenPoint> XvfbSession::windowOrigin(pid_t process) const {
  return windowInfo(process, "Absolute upper-left X:", "Absolute upper-left Y:");
}

std::optional<ScreenPoint> XvfbSession::windowSize(pid_t process) const {
  return windowInfo(process, "Width:", "Height:");
}

bool XvfbSession::maximise(pid_t process) const {
  const auto window = windowOf(process);
  ::Display* display = XOpenDisplay(display_.c_str());
  if (!window || !display) return false;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = std::stoul(*window);
  request.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = 1;  // add
  request.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  request.xclient.data.l[2] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  request.xclient.data.l[3] = 1;  // from an application
  const bool sent = XSendEvent(display, DefaultRootWindow(display), False,
                               SubstructureRedirectMask | SubstructureNotifyMask, &request) != 0;
  XCloseDisplay(display);
  return sent;
}

bool XvfbSession::xdotool(const std::string& arguments) const {
  return runShell("DISPLAY=" + display_ + " xdotool " + arguments + " 2>/dev/null").has_value();
}

std::optional<std::vector<std::uint8_t>> XvfbSession::screenshot(std::int32_t x, std::int32_t y, std::int32_t width,
                                                                 std::int32_t height) const {
  const std::string geometry =
      std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" + std::to_string(y);
  const auto bytes =
      runShell("DISPLAY=" + display_ + " import -window root -crop " + geometry + " -depth 8 rgb:- 2>/dev/null");
  if (!bytes || bytes->size() != std::size_t(width) * std::size_t(height) * 3) return std::nullopt;
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace vex::testing
