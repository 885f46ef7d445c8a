/*
 * Drives the Game in single passes: runOnce dispatches at most one message or makes one idle call,
 * and run repeats it, sleeping in the event pump only after WouldWait.
 */
#include "player/core/message_loop.h"

#include "player/core/game.h"

namespace vex {

MessageLoop::MessageLoop(Game& game, MessageQueue& queue, EventPump& events)
    : game_(game), queue_(queue), events_(events) {}

MessageLoop::Step MessageLoop::runOnce() {
  // Asked before polling, so an end reached in the last pass stops the loop before another message
  // is taken.
  if (const auto status = game_.exitStatus()) {
    exitStatus_ = *status;
    return Step::Ended;
  }
  events_.pollEvents();
  if (const auto message = queue_.take()) {
    if (message->type == MessageType::Quit) {
      exitStatus_ = int(message->first);
      return Step::Ended;
    }
    game_.dispatch(*message);
    return Step::Dispatched;
  }
  Scene* scene = game_.currentScene();
  if (scene && scene->onIdle() != 0) return Step::Idled;
  return Step::WouldWait;
}

int MessageLoop::run() {
  for (;;) {
    switch (runOnce()) {
      case Step::Ended:
        return exitStatus_;
      case Step::WouldWait:
        if (!events_.waitEvents()) return kStalledExitStatus;
        break;
      default:
        break;
    }
  }
}

}  // namespace vex
