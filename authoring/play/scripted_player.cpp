/*
 * Turns recorded input into calls on a WaitingGame. File events are used up in order before any
 * listed answer is taken, and both kinds of choice end in choose(), which checks the number,
 * traces it and picks the item.
 */
#include "authoring/play/scripted_player.h"

#include "player/message/choice_prompt.h"
#include "authoring/play/trace_printer.h"

#include <utility>

namespace vex {

ScriptedPlayer::ScriptedPlayer(std::string fileName, std::vector<InputEvent> events, ChoiceAnswers answers)
    : fileName_(std::move(fileName)), events_(std::move(events)), answers_(std::move(answers)) {}

bool ScriptedPlayer::answer(WaitingGame& game) {
  while (nextEvent_ < events_.size()) {
    // The index moves on before the event is tried, so a skipped event is not tried again and the
    // next one gets the same wait.
    if (give(events_[nextEvent_++], game)) return true;
  }
  ChoicePrompt* choice = game.choice();
  if (!choice) return false;
  choose(game, *choice, answers_.next(), "--choose");
  return true;
}

bool ScriptedPlayer::give(const InputEvent& event, WaitingGame& game) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::LeftClick:
      game.leftClick();
      return true;
    case Kind::RightClick:
      game.rightClick();
      return true;
    case Kind::Key:
      game.strokeKey(event.value);
      return true;
    case Kind::WheelUp:
      game.turnWheel(1);
      return true;
    case Kind::WheelDown:
      game.turnWheel(-1);
      return true;
    // A shot uses up this call though the wait stays open; the next call goes on with the
    // following event.
    case Kind::Shot:
      game.shoot();
      return true;
    case Kind::Choose:
      break;
  }
  ChoicePrompt* choice = game.choice();
  if (!choice) {
    game.warn(placeOf(event) + ": choose " + std::to_string(event.value) +
              ", but the game waits at no choice; the line is skipped");
    return false;
  }
  choose(game, *choice, event.value, placeOf(event));
  return true;
}

void ScriptedPlayer::choose(WaitingGame& game, ChoicePrompt& choice, std::size_t number, const std::string& source) {
  const std::size_t count = choice.choiceCount();
  // Asking for item 5 of 3 warns and takes item 1, so the run goes on.
  if (number > count) {
    game.warn(source + ": item " + std::to_string(number) + " of a choice of " + std::to_string(count) +
              " items; item 1 is taken");
    number = 1;
  }
  // Printed after the correction, so the trace names the item really taken. Numbers count from 1
  // and the prompt's indexes from 0: item 3 is index 2.
  game.print(formatChoice(number, choice.choiceCaption(number - 1), game.language()));
  choice.choose(number - 1);
}

std::string ScriptedPlayer::placeOf(const InputEvent& event) const {
  return fileName_ + ":" + std::to_string(event.line);
}

}  // namespace vex
