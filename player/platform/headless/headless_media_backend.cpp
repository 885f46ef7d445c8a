/*
 * Simulates media devices as map entries whose playing flag stands for the sound. A command on a
 * device first appends its line to the record and then goes through accept, which turns away
 * refused commands and unknown ids, so failed attempts are recorded too. Plays start in startPlay
 * and end in endPlay, which posts a notice to the message queue only if the device was playing.
 * Volume controls live in a separate list and need no open device.
 */
#include "player/platform/headless/headless_media_backend.h"

#include "player/platform/message_queue.h"

#include <algorithm>
#include <cstdio>

namespace vex {
namespace {

const char* typeName(MediaDeviceType type) {
  switch (type) {
    case MediaDeviceType::WaveAudio:
      return "wave";
    case MediaDeviceType::Sequencer:
      return "sequencer";
    case MediaDeviceType::CdAudio:
      return "cd";
  }
  return "?";
}

// Seconds and frames get two digits, minutes do not: track 1 at 0 min 7 s 5 frames gives "1
// 0:07:05". Text too long for the buffer is cut by snprintf.
std::string describe(CdPosition position) {
  char text[32];
  std::snprintf(text, sizeof text, "%u %u:%02u:%02u", unsigned(position.track), unsigned(position.time.minutes),
                unsigned(position.time.seconds), unsigned(position.time.frames));
  return text;
}

std::string describe(CdVolumeControl control) {
  return std::to_string(control.mixer) + "." + std::to_string(control.control);
}

}  // namespace

void HeadlessMediaBackend::setRefused(Command command, bool refused) {
  if (refused) {
    refused_.insert(command);
  } else {
    refused_.erase(command);
  }
}

// Duplicates are not checked: a control added twice is listed twice, but lookups find the first
// entry.
void HeadlessMediaBackend::addCdVolumeControl(CdVolumeControl control, std::optional<std::uint32_t> volume) {
  volumeControls_.push_back({control, volume});
}

// Stands for the device's own event, not a command, so it writes no line to the record and ignores
// the refused set.
bool HeadlessMediaBackend::finishPlayback(MediaDeviceId device) {
  const auto found = devices_.find(device);
  if (found == devices_.end() || !found->second.playing) {
    return false;
  }
  endPlay(device, found->second, MediaNotify::Successful);
  return true;
}

bool HeadlessMediaBackend::isPlaying(MediaDeviceId device) const {
  const auto found = devices_.find(device);
  return found != devices_.end() && found->second.playing;
}

MediaDeviceId HeadlessMediaBackend::open(MediaDeviceType type, std::string_view element) {
  std::string line = std::string("open ") + typeName(type);
  if (type != MediaDeviceType::CdAudio) {
    line += " ";
    line += element;
  }
  // A drive is available by its own flag; the names marked missing apply to files only.
  const bool available = type == MediaDeviceType::CdAudio ? cdDrivePresent_ : !missing_.contains(element);
  MediaDeviceId device = 0;
  if (available && !refused_.contains(Command::Open)) {
    // Ids start at 1 and are not reused after a close, which leaves 0 free to mean failure. A
    // failed open uses up no id.
    device = nextDevice_++;
    devices_.emplace(device, Device{type});
  }
  commands_.push_back(line + " = " + std::to_string(device));
  return device;
}

bool HeadlessMediaBackend::close(MediaDeviceId device) {
  commands_.push_back("close " + std::to_string(device));
  Device* state = accept(Command::Close, device);
  if (!state) {
    return false;
  }
  // The play must end before the erase, because state points into the map entry that erase
  // destroys.
  endPlay(device, *state, MediaNotify::Aborted);
  devices_.erase(device);
  return true;
}

bool HeadlessMediaBackend::play(MediaDeviceId device) {
  commands_.push_back("play " + std::to_string(device));
  Device* state = accept(Command::Play, device);
  // A CD device is turned away here even when open; it plays through playCd, which takes a range.
  if (!state || state->type == MediaDeviceType::CdAudio) {
    return false;
  }
  startPlay(device, *state);
  return true;
}

bool HeadlessMediaBackend::stop(MediaDeviceId device) {
  commands_.push_back("stop " + std::to_string(device));
  Device* state = accept(Command::Stop, device);
  if (!state) {
    return false;
  }
  endPlay(device, *state, MediaNotify::Aborted);
  return true;
}

bool HeadlessMediaBackend::seekToStart(MediaDeviceId device) {
  commands_.push_back("seek " + std::to_string(device));
  Device* state = accept(Command::Seek, device);
  if (!state) {
    return false;
  }
  // No position is kept, so the only effect of a seek is to abort a running play.
  endPlay(device, *state, MediaNotify::Aborted);
  return true;
}

std::optional<std::uint32_t> HeadlessMediaBackend::sequencerPort(MediaDeviceId device) {
  commands_.push_back("port " + std::to_string(device));
  if (!accept(Command::Port, device, MediaDeviceType::Sequencer)) {
    return std::nullopt;
  }
  return sequencerPort_;
}

std::optional<CdTime> HeadlessMediaBackend::cdTrackLength(MediaDeviceId device, std::uint32_t track) {
  commands_.push_back("length " + std::to_string(device) + " track " + std::to_string(track));
  if (!accept(Command::Length, device, MediaDeviceType::CdAudio)) {
    return std::nullopt;
  }
  // Tracks count from 1. With two tracks, track 2 reads index 1, while 0 and 3 give nullopt;
  // without the zero test, track - 1 would wrap around.
  if (track == 0 || track > cdTracks_.size()) {
    return std::nullopt;
  }
  return cdTracks_[track - 1];
}

bool HeadlessMediaBackend::playCd(MediaDeviceId device, CdPosition from, CdPosition to) {
  commands_.push_back("play cd " + std::to_string(device) + " from " + describe(from) + " to " + describe(to));
  Device* state = accept(Command::PlayCd, device, MediaDeviceType::CdAudio);
  // Only the start track is checked against the disc; the end position goes into the record and
  // has no other effect.
  if (!state || from.track == 0 || from.track > cdTracks_.size()) {
    return false;
  }
  startPlay(device, *state);
  return true;
}

std::vector<CdVolumeControl> HeadlessMediaBackend::cdVolumeControls() {
  std::vector<CdVolumeControl> controls;
  for (const VolumeControl& entry : volumeControls_) {
    controls.push_back(entry.control);
  }
  return controls;
}

std::optional<std::uint32_t> HeadlessMediaBackend::cdVolume(CdVolumeControl control) {
  const VolumeControl* entry = findVolumeControl(control);
  // nullopt covers two cases: a control that was not added, and one that was added without a
  // volume.
  return entry ? entry->volume : std::nullopt;
}

bool HeadlessMediaBackend::setCdVolume(CdVolumeControl control, std::uint32_t volume) {
  commands_.push_back("set volume " + describe(control) + " = " + std::to_string(volume));
  VolumeControl* entry = findVolumeControl(control);
  if (!entry || refused_.contains(Command::SetVolume)) {
    return false;
  }
  // The stored volume is capped at kMaxCdVolume, while the recorded line keeps the number that was
  // asked for.
  entry->volume = std::min(volume, kMaxCdVolume);
  return true;
}

// An open device of another type is treated like an unknown one, so the caller has a single null
// case to handle.
HeadlessMediaBackend::Device* HeadlessMediaBackend::accept(Command command, MediaDeviceId device,
                                                           MediaDeviceType type) {
  Device* state = accept(command, device);
  return state && state->type == type ? state : nullptr;
}

// The pointer stays valid while other devices open and close, since std::map does not move its
// entries; it dies when this device is erased.
HeadlessMediaBackend::Device* HeadlessMediaBackend::accept(Command command, MediaDeviceId device) {
  if (refused_.contains(command)) {
    return nullptr;
  }
  const auto found = devices_.find(device);
  return found == devices_.end() ? nullptr : &found->second;
}

void HeadlessMediaBackend::startPlay(MediaDeviceId device, Device& state) {
  // Ending the old play first gives it its own Superseded notice. On an idle device this posts
  // nothing.
  endPlay(device, state, MediaNotify::Superseded);
  state.playing = true;
}

void HeadlessMediaBackend::endPlay(MediaDeviceId device, Device& state, MediaNotify notice) {
  // This test keeps it to one notice per play: stopping an idle device, or closing it after a
  // stop, posts nothing more.
  if (!state.playing) {
    return;
  }
  state.playing = false;
  messages_.post({MessageType::MediaNotify, static_cast<std::uint32_t>(notice), device});
}

// The result points into a vector, so it must not be kept across addCdVolumeControl, which may
// move the entries.
HeadlessMediaBackend::VolumeControl* HeadlessMediaBackend::findVolumeControl(CdVolumeControl control) {
  const auto found = std::find_if(volumeControls_.begin(), volumeControls_.end(),
                                  [&](const VolumeControl& entry) { return entry.control == control; });
  return found == volumeControls_.end() ? nullptr : &*found;
}

}  // namespace vex
