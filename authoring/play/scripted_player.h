#pragma once

// Plays the input file's events, one at each wait for the player, and the
// --choose answers at the choices that come after the file is used up.

#include "authoring/input/choice_answers.h"
#include "authoring/input/input_script.h"
#include "authoring/play/waiting_game.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vex {

class ScriptedPlayer {
 public:
  // `fileName` names the input file in warnings.
  explicit ScriptedPlayer(std::string fileName = {}, std::vector<InputEvent> events = {}, ChoiceAnswers answers = {});

  // Answers one wait for the player with the file's next event (a shot
  // leaves the wait to the event after it), or once the file is used up, a
  // choice with the next --choose answer.  False when neither applies: the
  // wait is the runner's to answer as without a file.
  bool answer(WaitingGame& game);
  // Events of the file or --choose answers are left: what the player does
  // next is still the file's or the list's, not the same default each time.
  bool hasInput() const { return nextEvent_ < events_.size() || !answers_.usedUp(); }

 private:
  // False when the event does not fit the wait (a choose away from a
  // choice) and was skipped.
  bool give(const InputEvent& event, WaitingGame& game);
  // Prints `choice N "caption"` and chooses item N (from 1), or item 1 if the
  // choice has fewer items; `source` says where the answer came from.
  static void choose(WaitingGame& game, ChoicePrompt& choice, std::size_t number, const std::string& source);
  std::string placeOf(const InputEvent& event) const;

  std::string fileName_;
  std::vector<InputEvent> events_;
  std::size_t nextEvent_ = 0;
  ChoiceAnswers answers_;
};

}  // namespace vex
