#pragma once

#include "player/platform/media_backend.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vex {

// The CD volumes as the player found them.  They are taken when the CD drive
// is opened and put back whenever CD playback stops, so the user's CD volume
// is left as it was.
class CdVolumeMemory {
 public:
  static constexpr std::size_t capacity = 64;

  // Records the value of every CD-audio volume control of every mixer,
  // after the entries already held, while fewer than capacity are in use.
  // A control whose value cannot be read is not recorded.
  void remember(MediaBackend& media);
  // Writes every recorded value back; errors are ignored.
  void restore(MediaBackend& media) const;

  std::size_t count() const { return count_; }

 private:
  struct Entry {
    CdVolumeControl control;
    std::uint32_t value = 0;
  };

  std::array<Entry, capacity> entries_{};
  std::size_t count_ = 0;
};

}  // namespace vex
