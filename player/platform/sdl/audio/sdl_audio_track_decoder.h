#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct Mix_Chunk;

namespace vex {

// Decodes whole audio files into chunks in the output's format, on a thread
// of its own, so that nobody waits the second or so a long track takes.
// One file at a time: a request replaces the one waiting, not the one being
// decoded.  The thread starts with the first request and sleeps between
// requests.
class SdlAudioTrackDecoder {
 public:
  using Sound = std::shared_ptr<Mix_Chunk>;
  // Called on the decoder thread with the request's ticket and the sound,
  // null when the file could not be decoded.
  using Done = std::function<void(std::uint32_t ticket, Sound sound)>;

  explicit SdlAudioTrackDecoder(Done done) : done_(std::move(done)) {}
  SdlAudioTrackDecoder(const SdlAudioTrackDecoder&) = delete;
  SdlAudioTrackDecoder& operator=(const SdlAudioTrackDecoder&) = delete;
  // Waits for a decoding in progress; a waiting request is dropped.
  ~SdlAudioTrackDecoder();

  void request(std::uint32_t ticket, std::filesystem::path file);

 private:
  struct Request {
    std::uint32_t ticket = 0;
    std::filesystem::path file;
  };

  void run();

  Done done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> waiting_;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace vex
