/*
 * Hands out one shared silent backend, built at first use.
 */
#include "player/audio/silent_media_backend.h"

namespace vex {

MediaBackend& mediaOrSilence(MediaBackend* media) {
  static SilentMediaBackend silence;
  return media ? *media : silence;
}

}  // namespace vex
