// A page has one thread: a CD track is decoded on it, as soon as the code
// that asked has returned to the browser, so that the request's caller (who
// holds the drive's lock) never sees its own completion.

#include "player/platform/sdl/audio/sdl_audio_track_decoder.h"
#include "player/platform/sdl/audio/sdl_mixer_library.h"

#include <emscripten.h>

namespace vex {

SdlAudioTrackDecoder::~SdlAudioTrackDecoder() {
  std::lock_guard lock(mutex_);
  quit_ = true;
  waiting_.reset();
}

void SdlAudioTrackDecoder::request(std::uint32_t ticket, std::filesystem::path file) {
  std::lock_guard lock(mutex_);
  const bool scheduled = waiting_.has_value();
  waiting_ = Request{ticket, std::move(file)};
  if (!scheduled) {
    emscripten_async_call([](void* decoder) { static_cast<SdlAudioTrackDecoder*>(decoder)->run(); }, this, 0);
  }
}

void SdlAudioTrackDecoder::run() {
  std::optional<Request> request;
  {
    std::lock_guard lock(mutex_);
    if (quit_ || !waiting_) return;
    request = std::move(waiting_);
    waiting_.reset();
  }
  Mix_Chunk* chunk = mixer().LoadWAV(request->file.c_str());
  done_(request->ticket, chunk ? Sound(chunk, mixer().FreeChunk) : nullptr);
}

}  // namespace vex
