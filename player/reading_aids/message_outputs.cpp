/*
 * Passes each call on to the outputs whose switch is on, and owns both outputs and switches.
 */
#include "player/reading_aids/message_outputs.h"

#include <utility>

namespace vex {

void MessageOutputs::add(std::string label, std::unique_ptr<MessageOutput> output) {
  aids_.push_back({std::move(label), std::move(output), true});
}

void MessageOutputs::messageShown(std::string_view text) {
  for (const Aid& aid : aids_) {
    if (aid.on) aid.output->messageShown(text);
  }
}

void MessageOutputs::playerMovedOn() {
  for (const Aid& aid : aids_) {
    if (aid.on) aid.output->playerMovedOn();
  }
}

void MessageOutputs::setOn(std::size_t index, bool on) {
  Aid& aid = aids_.at(index);
  // Only a change from on to off stops the aid, so switching it off twice stops it once.
  if (aid.on && !on) aid.output->playerMovedOn();
  aid.on = on;
}

}  // namespace vex
