/*
 * Runs one thread that sleeps in poll() on two descriptors: inotify for changes in the folder, and
 * an eventfd the destructor writes to so that the thread ends. The constructor fills the names and
 * opens both descriptors before it starts the thread, so run() reads them without a lock. The
 * queue is held by reference and must outlive the watcher.
 */
#include "player/reload/source_watcher.h"

#include "common/sjis.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cstdint>

namespace vex {
namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // The second byte of a Shift-JIS character can equal an ASCII capital, so only the first byte of
  // each character is tested.
  for (std::size_t at = 0; at < lower.size(); at = nextCharacter(lower, at)) {
    if (lower[at] >= 'A' && lower[at] <= 'Z') lower[at] = char(lower[at] - 'A' + 'a');
  }
  return lower;
}

}  // namespace

SourceWatcher::SourceWatcher(const std::filesystem::path& folder, const std::vector<std::string>& names,
                             MessageQueue& queue)
    : queue_(queue) {
  for (const std::string& name : names) {
    names_.push_back(lowerCase(name));
    if (const auto utf8 = cp932ToUtf8(name)) names_.push_back(lowerCase(*utf8));
  }
  inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  stop_ = eventfd(0, EFD_CLOEXEC);
  if (inotify_ < 0 || stop_ < 0 || inotify_add_watch(inotify_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
    return;
  thread_ = std::thread([this] { run(); });
}

SourceWatcher::~SourceWatcher() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stop_, &one, sizeof one);
    thread_.join();
  }
  if (inotify_ >= 0) close(inotify_);
  if (stop_ >= 0) close(stop_);
}

void SourceWatcher::run() {
  alignas(inotify_event) std::array<char, 4096> buffer;
  std::array<pollfd, 2> fds{{{inotify_, POLLIN, 0}, {stop_, POLLIN, 0}}};
  for (;;) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents & POLLIN) return;
    // A failed read gives -1, and the loop below then does nothing.
    const ssize_t length = read(inotify_, buffer.data(), buffer.size());
    bool saved = false;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
      if (event->len > 0 && isSource(event->name)) saved = true;
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
    // One post covers the whole batch read, however many sources it names.
    if (saved) queue_.postUnlessQueued({MessageType::SourcesSaved});
  }
}

bool SourceWatcher::isSource(std::string_view fileName) const {
  return std::ranges::find(names_, lowerCase(fileName)) != names_.end();
}

}  // namespace vex
