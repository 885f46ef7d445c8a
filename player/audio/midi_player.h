#pragma once

#include "player/platform/file_name_map.h"
#include "player/platform/media_backend.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vex {

// Background music from a MIDI file, looped: the end-of-play notice calls
// replay, which starts the same file again from its beginning.
class MidiPlayer {
 public:
  // Longest file name kept, in bytes; longer names are cut.
  static constexpr std::size_t maxFileName = 255;

  explicit MidiPlayer(MediaBackend& media) : media_(media) {}
  MidiPlayer(const MidiPlayer&) = delete;
  MidiPlayer& operator=(const MidiPlayer&) = delete;
  ~MidiPlayer() { stop(); }

  // Plays the Shift-JIS named file.  An empty name changes nothing.  The
  // name is remembered before the file is opened, so a saved state still
  // names music that failed to start.  Only music that reaches the
  // General MIDI synthesiser is played.
  bool play(std::string_view fileName);
  // Stops and closes the music and forgets its name; false when none is
  // open or the device refuses (the device then stays set).
  bool stop();
  // Starts the ended music again from its beginning.
  bool replay();

  bool isDevice(MediaDeviceId device) const { return deviceId_ != 0 && device == deviceId_; }
  MediaDeviceId deviceId() const { return deviceId_; }
  std::string_view fileName() const { return {fileName_.data(), fileNameLength_}; }
  // Where the named files are opened from; fileName() stays the script's.
  void setFileNames(FileNameMap map) { fileNames_ = std::move(map); }

 private:
  void closeDevice();

  MediaBackend& media_;
  FileNameMap fileNames_;
  MediaDeviceId deviceId_ = 0;
  std::array<char, maxFileName> fileName_{};
  std::size_t fileNameLength_ = 0;
};

}  // namespace vex
