#pragma once

#include "player/platform/media_backend.h"

namespace vex {

// Media devices for a machine that has none: nothing opens, so every player
// stays silent and every command reports failure.
class SilentMediaBackend final : public MediaBackend {
 public:
  MediaDeviceId open(MediaDeviceType, std::string_view) override { return 0; }
  bool close(MediaDeviceId) override { return false; }
  bool play(MediaDeviceId) override { return false; }
  bool stop(MediaDeviceId) override { return false; }
  bool seekToStart(MediaDeviceId) override { return false; }
  std::optional<std::uint32_t> sequencerPort(MediaDeviceId) override { return std::nullopt; }
  std::optional<CdTime> cdTrackLength(MediaDeviceId, std::uint32_t) override { return std::nullopt; }
  bool playCd(MediaDeviceId, CdPosition, CdPosition) override { return false; }
  std::vector<CdVolumeControl> cdVolumeControls() override { return {}; }
  std::optional<std::uint32_t> cdVolume(CdVolumeControl) override { return std::nullopt; }
  bool setCdVolume(CdVolumeControl, std::uint32_t) override { return false; }
};

// The given media devices, or silence when there are none (a null platform
// pointer), for constructing the players.
MediaBackend& mediaOrSilence(MediaBackend* media);

}  // namespace vex
