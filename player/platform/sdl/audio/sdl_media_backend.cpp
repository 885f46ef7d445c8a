/*
 * Hands out device ids and routes their calls: waves and MIDI files are loaded at open() and
 * played through SdlAudioPlays, while CD devices own no sound and share the one drive. An id
 * exists only once the output has opened, and later calls look it up with find(), failing for an
 * unknown one. Since the output may be closed between plays, the calls that need it open it again.
 */
#include "player/platform/sdl/audio/sdl_media_backend.h"

#include "player/platform/sdl/audio/general_midi.h"
#include "player/platform/sdl/audio/sdl_mixer_library.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

namespace vex {
namespace {

std::uint32_t toCdVolume(int mixVolume) { return std::uint32_t(mixVolume) * kMaxCdVolume / SdlAudioOutput::fullVolume; }

// The volume is clamped first, so the result is at most 128. Adding half the divisor rounds to the
// nearest step, whereas toCdVolume() rounds down.
int toMixVolume(std::uint32_t cdVolume) {
  const std::uint32_t volume = std::min(cdVolume, kMaxCdVolume);
  return int((volume * SdlAudioOutput::fullVolume + kMaxCdVolume / 2) / kMaxCdVolume);
}

SdlAudioPlays::Output outputOf(MediaDeviceType type) {
  switch (type) {
    case MediaDeviceType::WaveAudio:
      return SdlAudioPlays::WaveOutput;
    case MediaDeviceType::Sequencer:
      return SdlAudioPlays::MusicOutput;
    case MediaDeviceType::CdAudio:
      break;
  }
  return SdlAudioPlays::CdOutput;
}

}  // namespace

void SdlMediaBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { mixer().FreeChunk(chunk); }

void SdlMediaBackend::MusicDeleter::operator()(Mix_Music* music) const { mixer().FreeMusic(music); }

SdlMediaBackend::SdlMediaBackend(MessageQueue& messages, std::filesystem::path gameFolder)
    : gameFolder_(std::move(gameFolder)), plays_(messages, output_), cdDrive_(plays_, gameFolder_) {}

// Nothing is reported once the backend goes, not even the plays it cuts off.
SdlMediaBackend::~SdlMediaBackend() { plays_.silenceAll(); }

// Silence alone is not enough: a CD play waiting for its track has no entry in plays_ yet, and the
// decoder needs the output open while it works.
void SdlMediaBackend::closeOutputIfSilent() {
  if (output_.isOpen() && plays_.isSilent() && cdDrive_.isIdle()) {
    output_.close();
  }
}

// Sounds are loaded for the output's format, so it is opened first; the
// soundfont is chosen at the first opening.
bool SdlMediaBackend::openOutput() {
  if (!output_.open()) {
    return false;
  }
  if (!soundFontChosen_) {
    // Set whatever the outcome, so a search that finds no soundfont is not repeated at later
    // openings.
    soundFontChosen_ = true;
    generalMidi_ = prepareGeneralMidi();
  }
  return true;
}

MediaDeviceId SdlMediaBackend::open(MediaDeviceType type, std::string_view element) {
  if (!openOutput()) {
    return 0;
  }
  if (type != MediaDeviceType::CdAudio) {
    return openFile(type, element);
  }
  // Ids count up from 1, because 0 stands for failure here and for an empty slot in SdlAudioPlays.
  // The element is ignored for a CD, and no track is looked for yet.
  const MediaDeviceId id = nextDevice_++;
  devices_.emplace(id, Device(type));
  return id;
}

MediaDeviceId SdlMediaBackend::openFile(MediaDeviceType type, std::string_view element) {
  const auto path = gameFolder_.findFile(element);
  if (!path) {
    return 0;
  }
  Device device(type);
  if (type == MediaDeviceType::WaveAudio) {
    device.sound.reset(mixer().LoadWAV(path->c_str()));
  } else {
    device.music.reset(mixer().LoadMUS(path->c_str()));
  }
  // Only one of the two was attempted, so both being null means that the file could not be loaded;
  // no id is used up.
  if (!device.sound && !device.music) {
    return 0;
  }
  const MediaDeviceId id = nextDevice_++;
  devices_.emplace(id, std::move(device));
  return id;
}

bool SdlMediaBackend::close(MediaDeviceId device) {
  // Erasing frees the device's chunk or music, so its play is ended first, with an Aborted notice
  // if it was still going.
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
  if (device->sound) {
    return plays_.startChunk(SdlAudioPlays::WaveOutput, id, device->sound.get());
  }
  if (device->music) {
    return plays_.startMusic(id, device->music.get());
  }
  // A CD device holds neither sound nor music and is played through playCd() instead.
  return false;
}

// False only for an unknown id; stopping a device that is not playing still succeeds.
bool SdlMediaBackend::stop(MediaDeviceId id) {
  Device* device = find(id);
  if (!device) {
    return false;
  }
  // The drive also drops a play that is still waiting for its track, which plays_ knows nothing
  // of.
  if (device->type == MediaDeviceType::CdAudio) {
    cdDrive_.stop(id);
  } else {
    plays_.cancel(outputOf(device->type), id, MediaNotify::Aborted);
  }
  return true;
}

// Every play starts from the beginning, so moving to the start is stopping.
bool SdlMediaBackend::seekToStart(MediaDeviceId device) { return stop(device); }

std::optional<std::uint32_t> SdlMediaBackend::sequencerPort(MediaDeviceId device) {
  if (!find(device, MediaDeviceType::Sequencer)) {
    return std::nullopt;
  }
  // generalMidi_ is settled by now, as a sequencer device can only come from an open() that got
  // through openOutput().
  return generalMidi_ ? kMidiMapperPort : 0;
}

std::optional<CdTime> SdlMediaBackend::cdTrackLength(MediaDeviceId device, std::uint32_t track) {
  // The id is checked first, so a call with a wrong one does not open the output.
  if (!find(device, MediaDeviceType::CdAudio) || !openOutput()) {
    return std::nullopt;
  }
  return cdDrive_.trackLength(track);
}

bool SdlMediaBackend::playCd(MediaDeviceId device, CdPosition from, CdPosition to) {
  if (!find(device, MediaDeviceType::CdAudio) || !openOutput()) {
    return false;
  }
  return cdDrive_.play(device, from, to);
}

std::vector<CdVolumeControl> SdlMediaBackend::cdVolumeControls() {
  if (!openOutput()) {
    return {};
  }
  return {CdVolumeControl{}};
}

// The volume is kept while the output is closed: stopping the CD, which
// puts the volume back, does not open it again.
std::optional<std::uint32_t> SdlMediaBackend::cdVolume(CdVolumeControl control) {
  if (!output_.hasOpened() || control != CdVolumeControl{}) {
    // The default control is the only one cdVolumeControls() hands out, so other values are
    // refused.
    return std::nullopt;
  }
  return toCdVolume(output_.cdVolume());
}

bool SdlMediaBackend::setCdVolume(CdVolumeControl control, std::uint32_t volume) {
  if (!output_.hasOpened() || control != CdVolumeControl{}) {
    return false;
  }
  output_.setCdVolume(toMixVolume(volume));
  return true;
}

SdlMediaBackend::Device* SdlMediaBackend::find(MediaDeviceId id, MediaDeviceType type) {
  Device* device = find(id);
  return device && device->type == type ? device : nullptr;
}

// The pointer stays valid while other devices are added or removed, as std::map does not move its
// elements; it ends with the device's own erase in close().
SdlMediaBackend::Device* SdlMediaBackend::find(MediaDeviceId id) {
  const auto found = devices_.find(id);
  return found == devices_.end() ? nullptr : &found->second;
}

}  // namespace vex
