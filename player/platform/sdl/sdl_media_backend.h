#pragma once

#include "common/game_path.h"
#include "player/platform/media_backend.h"
#include "player/platform/sdl/sdl_audio_output.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace vex {

class MessageQueue;

// The media devices over SDL2_mixer.  A wave plays as a chunk on the wave
// channel; MIDI music plays through FluidSynth with a General MIDI soundfont
// (SDL_SOUNDFONTS, else the first of the known Debian soundfonts); the CD
// drive plays tracks decoded from trackNN.ogg, .flac, .wav or .mp3 in the game
// folder or its cd folder, on a channel of its own, so MIDI and CD play
// together.  The CD volume control is that channel's volume.
//
// SDL_mixer reports the end of a play on its audio thread; there the backend
// only posts the media-notify message.  Every other call belongs to the
// window thread.  Only one backend may exist at a time.
class SdlMediaBackend final : public MediaBackend {
public:
    SdlMediaBackend(MessageQueue& messages, std::filesystem::path gameFolder);
    SdlMediaBackend(const SdlMediaBackend&) = delete;
    SdlMediaBackend& operator=(const SdlMediaBackend&) = delete;
    ~SdlMediaBackend() override;

    bool isAudioOpen() const { return output_.isOpen(); }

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
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using MusicPtr = std::unique_ptr<_Mix_Music, MusicDeleter>;

    // The place a device sounds: the wave channel, the music stream or the
    // CD channel.  Each holds the id of the device whose play may still end
    // there, 0 when none; whoever takes the id out reports that play's end.
    enum Output { WaveOutput, MusicOutput, CdOutput, OutputCount };

    struct Device {
        explicit Device(MediaDeviceType type) : type(type) {}

        MediaDeviceType type;
        ChunkPtr sound;           // a wave, or the CD track now loaded
        MusicPtr music;           // a MIDI file
        std::uint32_t track = 0;  // the CD track in `sound`
        ChunkPtr segment;         // the part of the CD track being played
    };

    static void onChannelFinished(int channel);
    static void onMusicFinished();
    void reportEnd(Output output);

    Device* find(MediaDeviceId device, MediaDeviceType type);
    Device* find(MediaDeviceId device);
    MediaDeviceId openFile(MediaDeviceType type, std::string_view element);
    bool loadTrack(MediaDeviceId id, Device& device, std::uint32_t track);
    bool start(Output output, MediaDeviceId device, Mix_Chunk* chunk, _Mix_Music* music);
    bool cancel(Output output, MediaDeviceId device);
    void silence(Output output);
    void notify(MediaNotify notice, MediaDeviceId device);
    std::size_t cdOffset(CdTime time, std::size_t length) const;

    SdlAudioOutput output_;
    MessageQueue& messages_;
    GamePath gameFolder_;
    bool generalMidi_ = false;
    std::map<MediaDeviceId, Device> devices_;
    MediaDeviceId nextDevice_ = 1;
    std::atomic<MediaDeviceId> playing_[OutputCount] = {};

    static std::atomic<SdlMediaBackend*> active_;
};

}  // namespace vex
