#pragma once

// The player's settings: the window, the menu-bar settings, the system
// settings every scene reads and the message font.  They live in memory while
// the game runs and persist between runs in the system settings file; the
// member initialisers are the factory settings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vex {

// Milliseconds per character of message text.  A settings file may hold
// another value; it is kept as it is and checks none of the speed items.
enum class MessageSpeed : std::uint8_t {
  NoWait = 0,
  Fast = 12,
  Normal = 36,
  Slow = 96,
};

// How anti-aliased text is drawn.
enum class AntialiasMethod : std::int32_t {
  Oversampling = 0,  // 4x oversampled outlines
  SystemGlyphs = 1,  // the 65-level glyph bitmaps of the font system
};

struct Settings {
  // Face names are held in 32-byte font records with their terminator.
  static constexpr std::size_t kMaxFontFaceLength = 31;
  // The longest timed screen effect the system settings screen offers, in ms.
  static constexpr std::int32_t kLongestTransitionTime = 3000;
  // "ＭＳ 明朝" as CP932 bytes: the message font until another is chosen.
  static std::string_view defaultFontFace();

  // The window's top-left corner in window mode and whether the game plays
  // in full screen, as the settings file holds them: they are applied when
  // the file is read, and the live window is asked when it is written.
  std::int16_t windowX = 0;
  std::int16_t windowY = 0;
  bool fullScreen = false;

  // The menu-bar settings.
  MessageSpeed messageSpeed = MessageSpeed::Normal;
  bool antialias = false;  // anti-aliased message text
  bool screenEffects = true;
  bool hideMessages = false;         // the message window is hidden
  bool continueAfterChoice = false;  // skipping goes on after a choice
  bool autoSkipRead = false;         // read text is skipped automatically
  bool skipUnread = false;           // skipping includes unread text

  // The system settings.
  bool pauseWhenInactive = true;  // hold the game while the application is inactive
  bool confirmMessages = true;    // false: message boxes answer themselves with their default button
  AntialiasMethod antialiasMethod = AntialiasMethod::Oversampling;
  bool transitionStepping = false;     // false: fixed steps on the window timer; true: by elapsed time
  std::int32_t transitionTime = 1000;  // duration of a timed screen effect in ms
  std::uint8_t imageCacheSize = 0;     // pictures kept in the image cache: 0, 8, 16, 32 or 64
  bool transitionRenderer = false;     // screen effects use their simple pattern routine

  // The message font: its Shift-JIS face name (at most kMaxFontFaceLength
  // bytes) and its decoration, 0 none, 1 shadow, 2 outline.  The message
  // window's text takes them whenever the settings are stored.
  std::string fontFace{defaultFontFace()};
  std::uint8_t fontDecoration = 0;

  bool operator==(const Settings&) const = default;
};

}  // namespace vex
