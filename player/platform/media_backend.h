#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vex {

// The media devices the players drive: a wave device, a MIDI sequencer and a
// CD drive, each opened as a device with its own id.  Commands answer at once;
// a play finishes later, and its end is reported as a media-notify message
// posted to the message queue (type MessageType::MediaNotify, first parameter
// a MediaNotify code, second parameter the device id), so that looping stays
// the engine's own logic.  Completion may be noticed on another thread; the
// backend then only posts the message.

using MediaDeviceId = std::uint32_t;  // 0 means no device

enum class MediaNotify : std::uint32_t {
  Successful = 1,  // the play reached its end
  Superseded = 2,  // a new play on the same device replaced it
  Aborted = 4,     // stopped, sought or closed before its end
  Failure = 8,     // the device failed while playing
};

enum class MediaDeviceType { WaveAudio, Sequencer, CdAudio };

// The sequencer port that reaches the General MIDI synthesiser.
inline constexpr std::uint32_t kMidiMapperPort = 0xFFFF;

// A CD time: 75 frames to the second.
struct CdTime {
  std::uint8_t minutes = 0;
  std::uint8_t seconds = 0;
  std::uint8_t frames = 0;

  friend bool operator==(const CdTime&, const CdTime&) = default;
};

inline constexpr std::uint32_t kCdFramesPerSecond = 75;

// A position on the disc: a time from the start of a track.
struct CdPosition {
  std::uint32_t track = 0;
  CdTime time;

  friend bool operator==(const CdPosition&, const CdPosition&) = default;
};

// One CD-audio volume control of one mixer.
struct CdVolumeControl {
  std::uint32_t mixer = 0;
  std::uint32_t control = 0;

  friend bool operator==(const CdVolumeControl&, const CdVolumeControl&) = default;
};

// Volumes run from 0 (silent) to kMaxCdVolume (full).
inline constexpr std::uint32_t kMaxCdVolume = 0xFFFF;

class MediaBackend {
 public:
  virtual ~MediaBackend() = default;

  // Opens a device.  For the wave and sequencer devices the element is a
  // Shift-JIS file name relative to the game folder; the CD drive takes
  // none.  Returns 0 when the device or the file cannot be opened.
  virtual MediaDeviceId open(MediaDeviceType type, std::string_view element) = 0;
  virtual bool close(MediaDeviceId device) = 0;

  // Plays a wave or MIDI device from its position to its end.
  virtual bool play(MediaDeviceId device) = 0;
  virtual bool stop(MediaDeviceId device) = 0;
  virtual bool seekToStart(MediaDeviceId device) = 0;

  // The output port of an open sequencer; kMidiMapperPort when the music
  // reaches the General MIDI synthesiser.
  virtual std::optional<std::uint32_t> sequencerPort(MediaDeviceId device) = 0;

  // The length of a track of the disc in the open CD drive.
  virtual std::optional<CdTime> cdTrackLength(MediaDeviceId device, std::uint32_t track) = 0;
  // Plays the disc from one position up to another.
  virtual bool playCd(MediaDeviceId device, CdPosition from, CdPosition to) = 0;

  // Every CD-audio volume control of every mixer, and their values.
  virtual std::vector<CdVolumeControl> cdVolumeControls() = 0;
  virtual std::optional<std::uint32_t> cdVolume(CdVolumeControl control) = 0;
  virtual bool setCdVolume(CdVolumeControl control, std::uint32_t volume) = 0;
};

}  // namespace vex
