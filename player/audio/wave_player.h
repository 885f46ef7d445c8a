#pragma once

#include "player/platform/file_name_map.h"
#include "player/platform/media_backend.h"

#include <string_view>

namespace vex {

// Sound effects and voices: one wave file at a time, played once.  The
// device stays open after the wave ends, until the next play or a stop.
class WavePlayer {
 public:
  explicit WavePlayer(MediaBackend& media) : media_(media) {}
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;
  ~WavePlayer() { stop(); }

  // Stops the previous wave and plays the Shift-JIS named file.
  bool play(std::string_view fileName);
  // Stops and closes the open device; false when none is open or the
  // device refuses.
  bool stop();

  MediaDeviceId deviceId() const { return deviceId_; }
  // Where the named files are opened from.
  void setFileNames(FileNameMap map) { fileNames_ = std::move(map); }

 private:
  MediaBackend& media_;
  MediaDeviceId deviceId_ = 0;
  FileNameMap fileNames_;
};

}  // namespace vex
