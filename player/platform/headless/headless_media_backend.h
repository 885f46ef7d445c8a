#pragma once

#include "player/platform/media_backend.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vex {

class MessageQueue;

// Media devices for tests: nothing is heard, every command but the reading
// of a volume is recorded as a line of text, and a play ends only when the
// test says so.  Every file
// opens unless it was marked missing; the disc holds the tracks the test
// gives it.  Notices are posted as a real device posts them: a successful
// end, an abort by stop, seek or close, and a play superseded by another.
class HeadlessMediaBackend final : public MediaBackend {
 public:
  enum class Command { Open, Close, Play, Stop, Seek, Port, Length, PlayCd, SetVolume };

  explicit HeadlessMediaBackend(MessageQueue& messages) : messages_(messages) {}

  // Test controls.
  void setMissing(std::string_view element) { missing_.emplace(element); }
  void setCdDrivePresent(bool present) { cdDrivePresent_ = present; }
  void setCdTracks(std::vector<CdTime> lengths) { cdTracks_ = std::move(lengths); }
  void setSequencerPort(std::uint32_t port) { sequencerPort_ = port; }
  // A refused command fails and changes nothing.
  void setRefused(Command command, bool refused);
  void addCdVolumeControl(CdVolumeControl control, std::optional<std::uint32_t> volume);

  // Ends the device's play as if it had reached its end.  False when the
  // device is not playing.
  bool finishPlayback(MediaDeviceId device);

  // Every command so far, oldest first, e.g. "open sequencer bgm.mid = 2",
  // "play 2", "play cd 3 from 2 0:00:00 to 2 3:05:10", "set volume 0.1 = 500".
  const std::vector<std::string>& commands() const { return commands_; }
  void clearCommands() { commands_.clear(); }
  bool isOpen(MediaDeviceId device) const { return devices_.contains(device); }
  bool isPlaying(MediaDeviceId device) const;
  std::size_t openDeviceCount() const { return devices_.size(); }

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
  struct Device {
    MediaDeviceType type;
    bool playing = false;
  };

  struct VolumeControl {
    CdVolumeControl control;
    std::optional<std::uint32_t> volume;
  };

  Device* accept(Command command, MediaDeviceId device, MediaDeviceType type);
  Device* accept(Command command, MediaDeviceId device);
  void startPlay(MediaDeviceId device, Device& state);
  void endPlay(MediaDeviceId device, Device& state, MediaNotify notice);
  VolumeControl* findVolumeControl(CdVolumeControl control);

  MessageQueue& messages_;
  std::vector<std::string> commands_;
  std::map<MediaDeviceId, Device> devices_;
  MediaDeviceId nextDevice_ = 1;
  std::set<std::string, std::less<>> missing_;
  std::set<Command> refused_;
  bool cdDrivePresent_ = true;
  std::vector<CdTime> cdTracks_;
  std::uint32_t sequencerPort_ = kMidiMapperPort;
  std::vector<VolumeControl> volumeControls_;
};

}  // namespace vex
