#pragma once

#include "common/game_path.h"
#include "player/platform/media_backend.h"
#include "player/platform/sdl/audio/sdl_audio_cd_drive.h"
#include "player/platform/sdl/audio/sdl_audio_output.h"
#include "player/platform/sdl/audio/sdl_audio_plays.h"

#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace vex {

class MessageQueue;

// The media devices over SDL2_mixer.  A wave plays as a chunk on the wave
// channel; MIDI music plays through FluidSynth with a General MIDI soundfont
// (SDL_SOUNDFONTS, else the first of the known Debian soundfonts); every CD
// device plays the one emulated drive, on a channel of its own, so MIDI and
// CD play together.  The CD volume control is that channel's volume.
// File names are Shift-JIS, resolved inside the game folder.
//
// The sound output is opened by the first sound and closed by
// closeOutputIfSilent while nothing sounds.  Calls belong to the window
// thread; the ends of plays are posted to the message queue from
// SDL_mixer's audio thread.  Only one backend may exist at a time.
class SdlMediaBackend final : public MediaBackend {
 public:
  SdlMediaBackend(MessageQueue& messages, std::filesystem::path gameFolder);
  SdlMediaBackend(const SdlMediaBackend&) = delete;
  SdlMediaBackend& operator=(const SdlMediaBackend&) = delete;
  ~SdlMediaBackend() override;

  bool isAudioOpen() const { return output_.isOpen(); }
  // Closes the output when no play sounds or waits for its CD track, so
  // that SDL's audio thread stops waking to mix silence.  For the event
  // pump, before it sleeps: a play that ends and is started again within
  // one pass of the message loop keeps the output open.
  void closeOutputIfSilent();

  MediaDeviceId open(MediaDeviceType type, std::string_view element) override;
  bool close(MediaDeviceId device) override;
  bool play(MediaDeviceId device) override;
  bool stop(MediaDeviceId device) override;
  bool seekToStart(MediaDeviceId device) override;
  std::optional<std::uint32_t> sequencerPort(MediaDeviceId device) override;
  std::optional<CdTime> cdTrackLength(MediaDeviceId device, std::uint32_t track) override;
  bool playCd(MediaDeviceId device, CdPosition from, CdPosition to) override;
  std::vector<CdVolumeControl> cdVolumeControls() override;
  std::optional<std::uint32_t> cdVolume(CdVolumeControl control) override;
  bool setCdVolume(CdVolumeControl control, std::uint32_t volume) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct MusicDeleter {
    void operator()(_Mix_Music* music) const;
  };

  struct Device {
    explicit Device(MediaDeviceType type) : type(type) {}

    MediaDeviceType type;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> sound;   // a wave
    std::unique_ptr<_Mix_Music, MusicDeleter> music;  // a MIDI file
  };

  Device* find(MediaDeviceId device, MediaDeviceType type);
  Device* find(MediaDeviceId device);
  MediaDeviceId openFile(MediaDeviceType type, std::string_view element);
  bool openOutput();

  // In this order: the output outlives the sounds, and the drive, which
  // starts plays from its decoder thread, goes before the plays.
  SdlAudioOutput output_;
  GamePath gameFolder_;
  bool soundFontChosen_ = false;
  bool generalMidi_ = false;
  std::map<MediaDeviceId, Device> devices_;
  MediaDeviceId nextDevice_ = 1;
  SdlAudioPlays plays_;
  SdlAudioCdDrive cdDrive_;
};

}  // namespace vex
