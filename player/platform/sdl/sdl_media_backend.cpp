/*
 * Opens wave, MIDI and CD devices under numeric ids and plays them through SDL_mixer, one play at
 * a time on each output. An atomic slot for each output names the device playing there. A play's
 * end on the audio thread and a stop or new play on the window thread both take the id out of that
 * slot, and the one that gets it accounts for the play. Waves and MIDI files are loaded when
 * opened, CD tracks when a length or a play first asks for them. Buffers are replaced or freed
 * only after the play using them is halted.
 */
#include "player/platform/sdl/sdl_media_backend.h"

#include "player/platform/message_queue.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>

namespace vex {
namespace {

// General MIDI soundfonts as Debian installs them, the preferred first.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Where CD tracks are looked for, in this order, and the endings tried.
constexpr const char* kTrackFolders[] = {"", "cd\\"};
constexpr const char* kTrackEndings[] = {".ogg", ".flac", ".wav", ".mp3"};
constexpr std::uint32_t kLastCdTrack = 99;
constexpr std::uint32_t kMaxCdMinutes = 99;

// Tells SDL_mixer which soundfont FluidSynth loads; a user's SDL_SOUNDFONTS
// wins.  False when no General MIDI soundfont is at hand.
bool chooseSoundFont() {
    // A variable that is set but empty counts as not set.
    const char* fromUser = SDL_getenv("SDL_SOUNDFONTS");
    if (fromUser && *fromUser) {
        return true;
    }
    for (const char* path : kSoundFonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            // The first font file found decides the result; if SDL_mixer refuses it, the later
            // ones are not tried.
            return Mix_SetSoundFonts(path) != 0;
        }
    }
    return false;
}

// Takes the error code form so that a path that cannot be examined counts as no file instead of
// throwing.
bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The folder is the outer loop, so a file of any ending in the game folder wins over one in the cd
// folder. Track 7 tries track07.ogg, .flac, .wav and .mp3 there, then the same names under cd.
std::optional<std::filesystem::path> findTrackFile(const GamePath& gameFolder,
                                                   std::uint32_t track) {
    if (track == 0 || track > kLastCdTrack) {
        return std::nullopt;
    }
    char stem[16];
    std::snprintf(stem, sizeof stem, "track%02u", unsigned(track));
    for (const char* folder : kTrackFolders) {
        for (const char* ending : kTrackEndings) {
            const auto path = gameFolder.resolve(std::string(folder) + stem + ending);
            if (path && isFile(*path)) {
                return path;
            }
        }
    }
    return std::nullopt;
}

std::uint32_t toCdVolume(int mixVolume) {
    return std::uint32_t(mixVolume) * kMaxCdVolume / MIX_MAX_VOLUME;
}

// Clamped first, so a request above the maximum gives exactly MIX_MAX_VOLUME. Adding half the
// divisor rounds to the nearest mixer step, whereas toCdVolume rounds down.
int toMixVolume(std::uint32_t cdVolume) {
    const std::uint32_t volume = std::min(cdVolume, kMaxCdVolume);
    return int((volume * MIX_MAX_VOLUME + kMaxCdVolume / 2) / kMaxCdVolume);
}

}  // namespace

std::atomic<SdlMediaBackend*> SdlMediaBackend::active_{nullptr};

void SdlMediaBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void SdlMediaBackend::MusicDeleter::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

SdlMediaBackend::SdlMediaBackend(MessageQueue& messages, std::filesystem::path gameFolder)
    : messages_(messages), gameFolder_(std::move(gameFolder)) {
    // With no device the hooks stay uninstalled and open() refuses everything, so the destructor
    // has nothing to undo either.
    if (!output_.isOpen()) {
        return;
    }
    generalMidi_ = chooseSoundFont();
    active_ = this;
    Mix_ChannelFinished(&SdlMediaBackend::onChannelFinished);
    Mix_HookMusicFinished(&SdlMediaBackend::onMusicFinished);
}

SdlMediaBackend::~SdlMediaBackend() {
    if (!output_.isOpen()) {
        return;
    }
    // The hooks go first, so that the halts below post no notices for plays cut off by the
    // shutdown.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    active_ = nullptr;
    for (int output = 0; output < OutputCount; ++output) {
        silence(Output(output));
    }
    // Frees the sounds when nothing plays them any more and while output_ still keeps the mixer
    // open.
    devices_.clear();
}

// Audio thread.
void SdlMediaBackend::onChannelFinished(int channel) {
    // Read once into a local, so that the test and the use see the same pointer.
    SdlMediaBackend* backend = active_.load();
    if (!backend) {
        return;
    }
    if (channel == SdlAudioOutput::waveChannel) {
        backend->reportEnd(WaveOutput);
    } else if (channel == SdlAudioOutput::cdChannel) {
        backend->reportEnd(CdOutput);
    }
}

// Audio thread.
void SdlMediaBackend::onMusicFinished() {
    if (SdlMediaBackend* backend = active_.load()) {
        backend->reportEnd(MusicOutput);
    }
}

void SdlMediaBackend::reportEnd(Output output) {
    // Taking the id out makes the report happen once; 0 means the window thread has already cut
    // this play off.
    const MediaDeviceId device = playing_[output].exchange(0);
    if (device != 0) {
        notify(MediaNotify::Successful, device);
    }
}

// A CD device needs no file and ignores the element. Ids start at 1, which leaves 0 to mean
// failure.
MediaDeviceId SdlMediaBackend::open(MediaDeviceType type, std::string_view element) {
    if (!output_.isOpen()) {
        return 0;
    }
    if (type != MediaDeviceType::CdAudio) {
        return openFile(type, element);
    }
    const MediaDeviceId id = nextDevice_++;
    devices_.emplace(id, Device(type));
    return id;
}

MediaDeviceId SdlMediaBackend::openFile(MediaDeviceType type, std::string_view element) {
    const auto path = gameFolder_.resolve(element);
    if (!path || !isFile(*path)) {
        return 0;
    }
    // The device is filled before it gets an id, so a file that cannot be decoded uses up no
    // number and leaves no entry.
    Device device(type);
    if (type == MediaDeviceType::WaveAudio) {
        device.sound.reset(Mix_LoadWAV(path->c_str()));
    } else {
        device.music.reset(Mix_LoadMUS(path->c_str()));
    }
    if (!device.sound && !device.music) {
        return 0;
    }
    const MediaDeviceId id = nextDevice_++;
    devices_.emplace(id, std::move(device));
    return id;
}

bool SdlMediaBackend::close(MediaDeviceId device) {
    // Stopping first keeps the mixer from reading a buffer that the erase frees, and also rejects
    // an unknown id.
    if (!stop(device)) {
        return false;
    }
    devices_.erase(device);
    return true;
}

bool SdlMediaBackend::play(MediaDeviceId id) {
    Device* device = find(id);
    if (!device) {
        return false;
    }
    if (device->type == MediaDeviceType::WaveAudio) {
        return start(WaveOutput, id, device->sound.get(), nullptr);
    }
    if (device->type == MediaDeviceType::Sequencer) {
        return start(MusicOutput, id, nullptr, device->music.get());
    }
    // A CD is played by playCd(), which needs a range.
    return false;
}

// Succeeds for any known device, even a silent one; the notice is posted only if a play was really
// cut off.
bool SdlMediaBackend::stop(MediaDeviceId id) {
    Device* device = find(id);
    if (!device) {
        return false;
    }
    const Output output = device->type == MediaDeviceType::WaveAudio  ? WaveOutput
                          : device->type == MediaDeviceType::Sequencer ? MusicOutput
                                                                        : CdOutput;
    if (cancel(output, id)) {
        notify(MediaNotify::Aborted, id);
    }
    return true;
}

// Every play starts from the beginning, so moving to the start is stopping.
bool SdlMediaBackend::seekToStart(MediaDeviceId device) { return stop(device); }

std::optional<std::uint32_t> SdlMediaBackend::sequencerPort(MediaDeviceId device) {
    if (!find(device, MediaDeviceType::Sequencer)) {
        return std::nullopt;
    }
    // Without a soundfont the device is still valid but reports port 0; an unknown id or another
    // type gives no value at all.
    return generalMidi_ ? kMidiMapperPort : 0;
}

std::optional<CdTime> SdlMediaBackend::cdTrackLength(MediaDeviceId id, std::uint32_t track) {
    Device* device = find(id, MediaDeviceType::CdAudio);
    if (!device || !loadTrack(id, *device, track)) {
        return std::nullopt;
    }
    // Whole CD frames, rounded up, so that a play to this length reaches the
    // track's last sample.
    const std::uint64_t samples = device->sound->alen / output_.frameBytes();
    const std::uint64_t rate = std::uint64_t(output_.sampleRate());
    // At 44100 Hz and 75 frames a second, 44101 samples give (3307575 + 44099) / 44100 = 76
    // frames, that is one second and one frame.
    const std::uint64_t frames = (samples * kCdFramesPerSecond + rate - 1) / rate;
    const std::uint64_t seconds = frames / kCdFramesPerSecond;
    // Lengths up to 99:59 pass; the limit also keeps the minutes within the single byte they are
    // cast to.
    if (seconds / 60 > kMaxCdMinutes) {
        return std::nullopt;
    }
    return CdTime{std::uint8_t(seconds / 60), std::uint8_t(seconds % 60),
                  std::uint8_t(frames % kCdFramesPerSecond)};
}

bool SdlMediaBackend::playCd(MediaDeviceId id, CdPosition from, CdPosition to) {
    Device* device = find(id, MediaDeviceType::CdAudio);
    if (!device || !loadTrack(id, *device, from.track)) {
        return false;
    }
    // An emulated disc plays one track at a time: a range reaching into a
    // later track ends with the first.
    const std::size_t length = device->sound->alen;
    const std::size_t begin = cdOffset(from.time, length);
    const std::size_t end = to.track == from.track ? cdOffset(to.time, length) : length;
    // Both offsets are clipped to the track, so a start beyond its end or an empty range fails
    // here, before a play of this same track is disturbed.
    if (begin >= end) {
        return false;
    }
    // The segment points into the track's buffer without copying it, so device->sound must outlive
    // it.
    ChunkPtr segment(Mix_QuickLoad_RAW(device->sound->abuf + begin, Uint32(end - begin)));
    if (!segment) {
        return false;
    }
    Mix_Chunk* playing = segment.get();
    // The old segment may still be sounding and is freed by the assignment below, so its play is
    // halted first. start() then finds this device's slot empty and does not report the same play
    // again.
    if (cancel(CdOutput, id)) {
        notify(MediaNotify::Superseded, id);
    }
    device->segment = std::move(segment);
    return start(CdOutput, id, playing, nullptr);
}

std::vector<CdVolumeControl> SdlMediaBackend::cdVolumeControls() {
    if (!output_.isOpen()) {
        return {};
    }
    // There is one control, the default value; the two functions below refuse any other.
    return {CdVolumeControl{}};
}

std::optional<std::uint32_t> SdlMediaBackend::cdVolume(CdVolumeControl control) {
    if (!output_.isOpen() || control != CdVolumeControl{}) {
        return std::nullopt;
    }
    // A volume of -1 asks for the current setting without changing it.
    return toCdVolume(Mix_Volume(SdlAudioOutput::cdChannel, -1));
}

bool SdlMediaBackend::setCdVolume(CdVolumeControl control, std::uint32_t volume) {
    if (!output_.isOpen() || control != CdVolumeControl{}) {
        return false;
    }
    Mix_Volume(SdlAudioOutput::cdChannel, toMixVolume(volume));
    return true;
}

SdlMediaBackend::Device* SdlMediaBackend::find(MediaDeviceId id, MediaDeviceType type) {
    Device* device = find(id);
    return device && device->type == type ? device : nullptr;
}

SdlMediaBackend::Device* SdlMediaBackend::find(MediaDeviceId id) {
    const auto found = devices_.find(id);
    // The pointer stays good while other devices are opened or closed, until this one is erased.
    return found == devices_.end() ? nullptr : &found->second;
}

// Keeps the decoded track while it is asked for again, as a looping track is.
bool SdlMediaBackend::loadTrack(MediaDeviceId id, Device& device, std::uint32_t track) {
    // The sound is tested too because a fresh device has track 0, and a request for track 0 would
    // otherwise pass as loaded.
    if (device.sound && device.track == track) {
        return true;
    }
    const auto path = findTrackFile(gameFolder_, track);
    if (!path) {
        return false;
    }
    ChunkPtr sound(Mix_LoadWAV(path->c_str()));
    // The new track is decoded before the old one is touched, so a failure leaves the old track
    // and its play as they were. Less than one sample frame counts as failure.
    if (!sound || sound->alen < output_.frameBytes()) {
        return false;
    }
    if (cancel(CdOutput, id)) {
        notify(MediaNotify::Aborted, id);
    }
    // The segment goes before the sound whose buffer it points into.
    device.segment.reset();
    device.sound = std::move(sound);
    device.track = track;
    return true;
}

// Plays a chunk on its channel or the music once; whatever sounded there
// before is cut off first.  Halting waits for the audio thread, so no end of
// the old play can be reported after that, and the device is entered before
// its play starts, so that even an end that comes at once is reported.
bool SdlMediaBackend::start(Output output, MediaDeviceId device, Mix_Chunk* chunk,
                            Mix_Music* music) {
    // Emptied before the halt, so the end that halting itself signals finds 0 and is not reported
    // as a natural one.
    const MediaDeviceId previous = playing_[output].exchange(0);
    silence(output);
    playing_[output] = device;
    // Mix_PlayMusic returns 0 on success, Mix_PlayChannel the channel used or -1, hence the two
    // different tests.
    const bool started = output == MusicOutput
                             ? Mix_PlayMusic(music, 0) == 0
                             : Mix_PlayChannel(output == WaveOutput ? SdlAudioOutput::waveChannel
                                                                    : SdlAudioOutput::cdChannel,
                                               chunk, 0) >= 0;
    if (!started) {
        playing_[output] = 0;
    }
    if (previous != 0) {
        // The old play is reported even if the new one failed, as it was cut off either way. With
        // 3 playing, a new start of 3 gives superseded, a start of 4 gives aborted for 3.
        notify(previous == device ? MediaNotify::Superseded : MediaNotify::Aborted, previous);
    }
    return started;
}

// Cuts off the device's play if it still sounds; true if it did.
bool SdlMediaBackend::cancel(Output output, MediaDeviceId device) {
    MediaDeviceId expected = device;
    // Succeeds only if the slot still holds this device, so another device's play is left
    // sounding. A failed exchange overwrites expected, which is why it is a copy.
    if (!playing_[output].compare_exchange_strong(expected, 0)) {
        return false;
    }
    silence(output);
    return true;
}

void SdlMediaBackend::silence(Output output) {
    switch (output) {
    case WaveOutput:
        Mix_HaltChannel(SdlAudioOutput::waveChannel);
        break;
    case CdOutput:
        Mix_HaltChannel(SdlAudioOutput::cdChannel);
        break;
    case MusicOutput:
        Mix_HaltMusic();
        break;
    case OutputCount:
        break;
    }
}

// Reached from the window thread and, through reportEnd(), from the audio thread, so the queue
// must accept posts from both.
void SdlMediaBackend::notify(MediaNotify notice, MediaDeviceId device) {
    messages_.post({MessageType::MediaNotify, static_cast<std::uint32_t>(notice), device});
}

// The byte offset of a time from the start of a track, whole sample frames,
// at most the track's length.
std::size_t SdlMediaBackend::cdOffset(CdTime time, std::size_t length) const {
    const std::uint64_t frames =
        (std::uint64_t(time.minutes) * 60 + time.seconds) * kCdFramesPerSecond + time.frames;
    // Multiplying before dividing keeps the fraction of a second: at 44100 Hz, 75 frames a second
    // and 4 bytes a sample frame, 37 frames give 21756 samples and byte 87024.
    const std::uint64_t samples = frames * std::uint64_t(output_.sampleRate()) / kCdFramesPerSecond;
    return std::size_t(std::min<std::uint64_t>(samples * output_.frameBytes(), length));
}

}  // namespace vex
