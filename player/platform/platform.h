#pragma once

// Everything the engine needs from the machine, handed to the Game by the
// backend that owns it.  Every pointer but the last two is always set.

namespace vex {

class MessageQueue;
class EventPump;
class TimerService;
class Clock;
class InputState;
class Window;
class PictureDecoder;
class MediaBackend;

struct Platform {
  MessageQueue* messages = nullptr;
  EventPump* events = nullptr;
  TimerService* timers = nullptr;
  Clock* clock = nullptr;
  InputState* input = nullptr;
  Window* window = nullptr;
  PictureDecoder* pictureDecoder = nullptr;  // null: pictures only from the engine's own loaders
  MediaBackend* media = nullptr;             // null: silence
};

}  // namespace vex
