#pragma once

// The loop that feeds the Game: queued messages first, one at a time; when
// the queue is empty an idle call on the current scene, which asks either to
// be called again at once (nonzero) or to sleep until the next message.

#include "player/platform/event_pump.h"
#include "player/platform/message_queue.h"

namespace vex {

class Game;

class MessageLoop {
 public:
  // Exit status when the event pump reports that nothing can ever arrive.
  static constexpr int kStalledExitStatus = 2;

  enum class Step {
    Dispatched,  // one message went to the Game
    Idled,       // the current scene's idle call asked to be called again
    WouldWait,   // nothing to do until a message arrives
    Ended,       // the game has ended or a quit message was taken
  };

  MessageLoop(Game& game, MessageQueue& queue, EventPump& events);

  // One pass: a message if one is queued, else an idle call.
  Step runOnce();
  // Runs until the game ends; returns its exit status.
  int run();
  // The exit status once runOnce has returned Ended.
  int exitStatus() const { return exitStatus_; }

 private:
  Game& game_;
  MessageQueue& queue_;
  EventPump& events_;
  int exitStatus_ = 0;
};

}  // namespace vex
