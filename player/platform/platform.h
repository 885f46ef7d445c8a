#pragma once

// Everything the engine needs from the machine, handed to the Game by the
// backend that owns it.  Every pointer up to `window` is always set; the
// rest may be null.

namespace vex {

class MessageQueue;
class EventPump;
class TimerService;
class Clock;
class InputState;
class Window;
class PictureDecoder;
class MediaBackend;
class Display;
class MenuBar;
class MessageOutput;
class ReadingAidSwitches;

struct Platform {
  MessageQueue* messages = nullptr;
  EventPump* events = nullptr;
  TimerService* timers = nullptr;
  Clock* clock = nullptr;
  InputState* input = nullptr;
  Window* window = nullptr;
  PictureDecoder* pictureDecoder = nullptr;  // null: pictures only from the engine's own loaders
  MediaBackend* media = nullptr;             // null: silence
  Display* display = nullptr;                // null: no full screen, the window stays where it is
  MenuBar* menuBar = nullptr;                // null: the menu's items and check marks are kept, not shown
  MessageOutput* messageOutput = nullptr;    // null: messages go only to the screen
  ReadingAidSwitches* readingAids = nullptr; // null: no reading-aid switches in the menu bar
};

}  // namespace vex
