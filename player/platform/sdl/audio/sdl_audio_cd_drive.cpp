#include "player/platform/sdl/audio/sdl_audio_cd_drive.h"

#include "common/cd_track_file.h"
#include "player/platform/sdl/audio/sdl_mixer_library.h"

#include <cmath>

namespace vex {
namespace {

constexpr std::uint32_t kMaxMinutes = 99;

// The file's length in whole CD frames, rounded up so that a play to it
// reaches the last sample; read from the file without decoding it.
std::optional<CdTime> measure(const std::filesystem::path& file) {
  Mix_Music* music = mixer().LoadMUS(file.c_str());
  if (!music) {
    return std::nullopt;
  }
  const double seconds = mixer().MusicDuration(music);
  mixer().FreeMusic(music);
  if (!(seconds > 0) || seconds >= (kMaxMinutes + 1) * 60.0) {
    return std::nullopt;
  }
  const auto frames = std::uint32_t(std::ceil(seconds * kCdFramesPerSecond - 1e-6));
  const std::uint32_t wholeSeconds = frames / kCdFramesPerSecond;
  return CdTime{std::uint8_t(wholeSeconds / 60), std::uint8_t(wholeSeconds % 60),
                std::uint8_t(frames % kCdFramesPerSecond)};
}

std::uint64_t framesOf(CdTime time) {
  return (std::uint64_t(time.minutes) * 60 + time.seconds) * kCdFramesPerSecond + time.frames;
}

}  // namespace

void SdlAudioCdDrive::ChunkDeleter::operator()(Mix_Chunk* chunk) const { mixer().FreeChunk(chunk); }

SdlAudioCdDrive::SdlAudioCdDrive(SdlAudioPlays& plays, const GamePath& gameFolder)
    : plays_(plays),
      gameFolder_(gameFolder),
      decoder_([this](std::uint32_t track, SdlAudioTrackDecoder::Sound sound) { onDecoded(track, std::move(sound)); }) {
}

std::optional<CdTime> SdlAudioCdDrive::trackLength(std::uint32_t track) {
  std::lock_guard lock(mutex_);
  if (!select(track)) {
    return std::nullopt;
  }
  return track_.length;
}

bool SdlAudioCdDrive::play(MediaDeviceId device, CdPosition from, CdPosition to) {
  std::lock_guard lock(mutex_);
  if (!select(from.track) || track_.failed) {
    return false;
  }
  const bool endsInTrack = to.track == from.track;
  if (framesOf(from.time) >= framesOf(track_.length) || (endsInTrack && framesOf(to.time) <= framesOf(from.time))) {
    return false;
  }
  dropPending(device);
  plays_.cutOff(SdlAudioPlays::CdOutput, device);
  pending_ = {device, from, to};
  if (track_.sound) {
    startPending();
  }
  return true;
}

bool SdlAudioCdDrive::isIdle() {
  std::lock_guard lock(mutex_);
  const bool decoding = track_.number != 0 && !track_.sound && !track_.failed;
  return pending_.device == 0 && !decoding;
}

void SdlAudioCdDrive::stop(MediaDeviceId device) {
  std::lock_guard lock(mutex_);
  if (device != 0 && pending_.device == device) {
    pending_ = {};
    plays_.notify(MediaNotify::Aborted, device);
  }
  plays_.cancel(SdlAudioPlays::CdOutput, device, MediaNotify::Aborted);
}

// Makes the track the one at hand and has it decoded.  Called locked.
bool SdlAudioCdDrive::select(std::uint32_t track) {
  if (track_.number == track && track != 0) {
    return true;
  }
  const auto file = findCdTrackFile(gameFolder_, track);
  if (!file) {
    return false;
  }
  const auto length = measure(*file);
  if (!length) {
    return false;
  }
  track_ = {track, *length, nullptr, false};
  decoder_.request(track, *file);
  return true;
}

// Decoder thread.  A track that is no longer at hand is dropped.
void SdlAudioCdDrive::onDecoded(std::uint32_t track, SdlAudioTrackDecoder::Sound sound) {
  std::lock_guard lock(mutex_);
  if (track != track_.number || track_.sound || track_.failed) {
    return;
  }
  if (!sound || sound->alen < SdlAudioOutput::frameBytes) {
    track_.failed = true;
    dropPending(0);
    return;
  }
  track_.sound = std::move(sound);
  if (pending_.device != 0 && pending_.from.track == track) {
    startPending();
  }
}

// Starts the waiting play over the decoded track.  Called locked.
void SdlAudioCdDrive::startPending() {
  const PendingPlay play = pending_;
  pending_ = {};
  const Mix_Chunk& sound = *track_.sound;
  const bool toTheEnd = play.to.track != play.from.track || framesOf(play.to.time) >= framesOf(track_.length);
  const std::size_t begin = offsetOf(play.from.time, sound.alen);
  const std::size_t end = toTheEnd ? sound.alen : offsetOf(play.to.time, sound.alen);
  std::unique_ptr<Mix_Chunk, ChunkDeleter> view;
  if (begin < end) {
    view.reset(mixer().QuickLoad_RAW(sound.abuf + begin, Uint32(end - begin)));
  }
  if (!view || !plays_.startChunk(SdlAudioPlays::CdOutput, play.device, view.get())) {
    plays_.notify(MediaNotify::Failure, play.device);
    return;
  }
  playing_ = {std::move(view), track_.sound};
}

// Forgets a play still waiting for its track, reporting it as replaced by
// the newcomer's play, or as failed when there is none.  Called locked.
void SdlAudioCdDrive::dropPending(MediaDeviceId newcomer) {
  const MediaDeviceId device = pending_.device;
  if (device == 0) {
    return;
  }
  pending_ = {};
  const MediaNotify notice = newcomer == 0        ? MediaNotify::Failure
                             : newcomer == device ? MediaNotify::Superseded
                                                  : MediaNotify::Aborted;
  plays_.notify(notice, device);
}

// The byte offset of a time from the track's start: whole sample frames,
// at most the track's length.
std::size_t SdlAudioCdDrive::offsetOf(CdTime time, std::size_t length) const {
  const std::uint64_t samples = framesOf(time) * std::uint64_t(SdlAudioOutput::sampleRate) / kCdFramesPerSecond;
  return std::size_t(std::min<std::uint64_t>(samples * SdlAudioOutput::frameBytes, length));
}

}  // namespace vex
