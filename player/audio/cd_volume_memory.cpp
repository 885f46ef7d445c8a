/*
 * Copies the readable CD volumes into a fixed array and later writes them back in the same order.
 */
#include "player/audio/cd_volume_memory.h"

namespace vex {

void CdVolumeMemory::remember(MediaBackend& media) {
  for (const CdVolumeControl& control : media.cdVolumeControls()) {
    if (count_ == capacity) {
      return;
    }
    const auto value = media.cdVolume(control);
    if (!value) {
      continue;
    }
    entries_[count_++] = {control, *value};
  }
}

// The entries stay held, so each further stop writes them again.
void CdVolumeMemory::restore(MediaBackend& media) const {
  for (std::size_t k = 0; k < count_; ++k) {
    media.setCdVolume(entries_[k].control, entries_[k].value);
  }
}

}  // namespace vex
