#pragma once

// vexrun --routes: plays every sequence of choice answers, depth first, on
// the headless runner.  At each choice the automatic save's record (the
// state at the start of the choice's page, all a saved game needs) is kept;
// when a route ends, the game is loaded from the record of the last choice
// with items left, as a saved game is loaded, plays its page again and takes
// the next item.  A route ends at `end`, at a fatal box, when it comes back
// to an instruction (or to a choice in the same state) with no choice
// answered in between, or when the game stalls.

#include "player/state/play_state.h"
#include "authoring/play/headless_runner.h"
#include "authoring/play/loop_detector.h"
#include "authoring/routes/route_map.h"
#include "authoring/play/run_observer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vex {

class RouteExplorer : private RunObserver {
 public:
  // The game's files are read from `gameFolder`; the player's own files are
  // read and written in `stateFolder`.
  RouteExplorer(const std::filesystem::path& gameFolder, const std::filesystem::path& stateFolder,
                std::size_t maxRoutes);

  // Writes each distinct page's picture into the folder as "page-N.png".
  // Call before explore().
  void setPictureFolder(std::filesystem::path folder) { pictureFolder_ = std::move(folder); }
  // Plays the translation of `code` (see Game::setStartLanguage); call
  // before explore().
  void setLanguage(std::string code) { runner_.game().setStartLanguage(std::move(code)); }

  // Plays every route, up to the cap.
  RouteMap explore();

 private:
  // A choice met on the current route, with the record to come back to.
  struct Branch {
    PlayState record;
    std::size_t choice = 0;  // into RouteMap::choices
    std::size_t nextItem = 0;
    std::size_t pagesBefore = 0;  // pages of the route before the choice's page
  };

  void beforeInstruction(const ScriptRunner& runner, std::uint32_t offset,
                         std::span<const std::uint8_t> bytes) override;
  void messageBoxShown(std::string_view title, std::string_view text) override;
  bool answerWait(ChoicePrompt* choice) override;

  bool startsPage(Opcode opcode);
  void startPage(const InstructionPlace& place);
  void noteSound(Opcode opcode, std::span<const std::uint8_t> bytes, TextMask mask);
  // The page's text, title, sounds and picture as they are now, while the
  // page is shown for the first time.
  void takePage();
  void takeTitlePicture();
  void answerChoice(ChoicePrompt& prompt);
  std::size_t choiceAt(const InstructionPlace& place, const ChoicePrompt& prompt);
  void choose(ChoicePrompt& prompt, Branch& branch);
  void endRoute(RouteEnding ending);
  // At the route's end: records it.  Then the next branch is loaded; false
  // when none is left or the cap is reached.
  void finishRoute();
  bool loadNextBranch();
  void leadTo(ChoiceLead lead);
  std::size_t endingIndex(const RouteEnding& ending);
  // The runner is about to execute `end`.
  bool atEnd();

  HeadlessRunner runner_;
  std::size_t maxRoutes_;
  std::optional<std::filesystem::path> pictureFolder_;
  RouteMap map_;
  std::map<InstructionPlace, std::size_t> pageIndex_;
  std::map<InstructionPlace, std::size_t> choiceIndex_;
  std::unordered_set<std::uint64_t> reached_;
  std::vector<Branch> branches_;
  // A branch was loaded and its choice is still to come.
  bool resuming_ = false;
  std::vector<std::size_t> routePages_;
  std::vector<std::size_t> answers_;
  std::optional<RouteEnding> ending_;
  // The item just chosen, until the page or ending it leads to is known.
  std::optional<std::pair<std::size_t, std::size_t>> pendingLead_;
  bool pageIsNew_ = false;
  // Click waits and choices of the current page so far.
  std::size_t waitsOnPage_ = 0;
  std::vector<std::string> pendingSounds_;
  InstructionPlace lastInstruction_;
  LoopDetector loops_;
};

}  // namespace vex
