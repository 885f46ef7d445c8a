#pragma once

#include <cstddef>
#include <cstdint>

namespace vex {

// The sound output of SDL2_mixer: the audio subsystem, the decoders and the
// opened device with one channel for waves and one for the CD.  When no
// device can be opened the output stays closed and everything is silent.
// Only one may exist at a time, as SDL_mixer itself is one per process.
class SdlAudioOutput {
 public:
  static constexpr int waveChannel = 0;
  static constexpr int cdChannel = 1;

  SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput();

  bool isOpen() const { return open_; }
  int sampleRate() const { return sampleRate_; }
  // Bytes of one sample frame over all output channels.
  std::size_t frameBytes() const { return frameBytes_; }

 private:
  bool subsystemStarted_ = false;
  bool open_ = false;
  int sampleRate_ = 0;
  std::size_t frameBytes_ = 0;
};

}  // namespace vex
