/*
 * Sends the whole text gathered since the player last moved on, as each clipboard write replaces
 * the one before.
 */
#include "player/platform/sdl/sdl_clipboard_output.h"

#include <SDL.h>

namespace vex {

void SdlClipboardOutput::messageShown(std::string_view text) {
  if (startAfresh_) text_.clear();
  startAfresh_ = false;
  if (!text_.empty()) text_ += '\n';
  text_ += text;
  SDL_SetClipboardText(text_.c_str());
}

}  // namespace vex
