#pragma once

#include <cstddef>
#include <cstdint>

namespace vex {

struct SdlMixerLibrary;

// The sound output of SDL2_mixer: the audio subsystem, the decoders and the
// device with one channel for waves and one for the CD.  Nothing is loaded
// or opened until the first sound needs it, and the device is closed again
// while nothing sounds, so that SDL's audio thread does not wake the player
// to mix silence.  The device always runs at one fixed format (SDL converts
// for the hardware), so decoded sounds stay valid from one opening to the
// next.  When no device can be opened everything is silent, and standard
// error says why, once.  Only one may
// exist at a time, as SDL_mixer itself is one per process.
class SdlAudioOutput {
 public:
  static constexpr int waveChannel = 0;
  static constexpr int cdChannel = 1;
  static constexpr int sampleRate = 44100;
  // Bytes of one sample frame: 16-bit stereo.
  static constexpr std::size_t frameBytes = 4;
  static constexpr int fullVolume = 128;  // MIX_MAX_VOLUME

  // What SDL_mixer calls from its audio thread when a channel or the music
  // ends.
  using ChannelFinished = void (*)(int channel);
  using MusicFinished = void (*)();

  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput();

  // Opens the device unless it is open, loading SDL2_mixer and starting
  // SDL's audio the first time.  False when there is no device to open.
  bool open();
  // Closes the device; loaded sounds stay valid for the next opening.
  void close();
  bool isOpen() const { return open_; }
  // True once a device has been opened: there is sound to control.
  bool hasOpened() const { return hasOpened_; }

  // Installed now if open, and at every later opening.
  void setFinishedHooks(ChannelFinished channel, MusicFinished music);
  // The CD channel's volume, 0 to fullVolume; kept while closed.
  int cdVolume() const { return cdVolume_; }
  void setCdVolume(int volume);

 private:
  bool startAudio();
  // The first failure to give sound is told on standard error; later ones
  // are not.
  void reportNoSound(const char* reason);
  void installHooks() const;

  const SdlMixerLibrary* mixer_ = nullptr;
  bool subsystemStarted_ = false;
  bool unavailable_ = false;
  bool open_ = false;
  bool hasOpened_ = false;
  bool noSoundReported_ = false;
  int cdVolume_ = fullVolume;
  ChannelFinished channelFinished_ = nullptr;
  MusicFinished musicFinished_ = nullptr;
};

}  // namespace vex
