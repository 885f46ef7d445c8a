/*
 * Looks up the speech functions by name and hands out the table only when every one of them is
 * found.
 */
#include "player/reading_aids/speechd_library.h"

#include "player/reading_aids/shared_library.h"

namespace vex {

const SpeechdLibrary* SpeechdLibrary::load() {
  return loadFunctionTable<SpeechdLibrary>("libspeechd.so.2", [](void* handle, SpeechdLibrary& table) {
    bool complete = true;
    VEX_SPEECHD_FUNCTIONS(VEX_RESOLVE_FUNCTION)
    return complete;
  });
}

}  // namespace vex
