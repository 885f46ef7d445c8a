/*
 * Runs one worker thread over a single waiting place: request() fills it under the mutex and wakes
 * run(), which empties it, decodes the file and passes the sound to done_ with its ticket.
 */
#include "player/platform/sdl/audio/sdl_audio_track_decoder.h"

#include "player/platform/sdl/audio/sdl_mixer_library.h"

namespace vex {
namespace {

SdlAudioTrackDecoder::Sound decode(const std::filesystem::path& file) {
  Mix_Chunk* chunk = mixer().LoadWAV(file.c_str());
  if (!chunk) {
    return nullptr;
  }
  // The last holder of the shared pointer frees the chunk, on whichever thread that happens.
  return SdlAudioTrackDecoder::Sound(chunk, mixer().FreeChunk);
}

}  // namespace

SdlAudioTrackDecoder::~SdlAudioTrackDecoder() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    waiting_.reset();
  }
  wake_.notify_one();
  if (thread_.joinable()) {
    thread_.join();
  }
}

void SdlAudioTrackDecoder::request(std::uint32_t ticket, std::filesystem::path file) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = Request{ticket, std::move(file)};
    if (!thread_.joinable()) {
      thread_ = std::thread(&SdlAudioTrackDecoder::run, this);
    }
  }
  wake_.notify_one();
}

void SdlAudioTrackDecoder::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || waiting_; });
    if (quit_) {
      return;
    }
    Request request = std::move(*waiting_);
    waiting_.reset();
    // Decoding and done_ run unlocked. The CD drive calls request() while holding its own mutex,
    // and its callback takes that same mutex, so keeping this one locked could deadlock the two
    // threads.
    lock.unlock();
    Sound sound = decode(request.file);
    done_(request.ticket, std::move(sound));
    lock.lock();
  }
}

}  // namespace vex
