#include "authoring/routes/route_explorer.h"

#include "common/sjis.h"
#include "player/graphics/pictures/image_loader.h"
#include "player/message/choice_prompt.h"
#include "common/instruction_operands.h"
#include "authoring/play/shot_writer.h"

#include <algorithm>

namespace vex {
namespace {

std::uint64_t keyOf(const InstructionPlace& place) { return std::uint64_t(place.script) << 32 | place.offset; }

InstructionPlace placeOfKey(std::uint64_t key) { return {std::uint16_t(key >> 32), std::uint32_t(key)}; }

// The titles of the boxes whose only button ends the game.
bool isFatalBoxTitle(std::string_view title) {
  static const std::vector<Cp932Text> titles = cp932Texts({"強制終了", "スクリプトエラー"});
  return std::ranges::any_of(titles, [&](const Cp932Text& fatal) { return fatal.view() == title; });
}

}  // namespace

RouteExplorer::RouteExplorer(const std::filesystem::path& gameFolder, const std::filesystem::path& stateFolder,
                             std::size_t maxRoutes)
    : runner_(gameFolder, nullptr), maxRoutes_(maxRoutes) {
  runner_.setStateFolder(stateFolder);
  runner_.setObserver(this);
  // Boxes wait for an answer, so that a fatal one ends a route, not the game.
  runner_.game().messageBox().overrideConfirmations(true);
}

RouteMap RouteExplorer::explore() {
  // Without pictures to write, nothing reads the window, and nothing needs
  // the message window's pixels drawn.
  runner_.headless().window().setKeepPicture(pictureFolder_.has_value());
  runner_.game().setDrawsPixels(pictureFolder_.has_value());
  runner_.start();
  // Every route is read as if for the first time: text that an earlier
  // route marked read is not skipped past.
  Game& game = runner_.game();
  Settings settings = game.settings();
  settings.autoSkipRead = false;
  // Every branch loads its page's picture again: the largest cache keeps
  // the decoded pictures (64 at most) across loads and branches.
  settings.imageCacheSize = ImageLoader::cacheCapacity;
  game.setSettings(settings);
  for (;;) {
    if (!ending_ && atEnd()) endRoute({RouteEnding::Kind::End, lastInstruction_, {}, {}});
    if (ending_) {
      finishRoute();
      if (!loadNextBranch()) break;
      continue;
    }
    if (!runner_.step()) continue;
    endRoute({RouteEnding::Kind::Stalled, lastInstruction_, {}, {}});
    if (runner_.game().exitStatus()) {
      // The game has ended other than at `end` or a box: nothing more can
      // be played on it.
      finishRoute();
      break;
    }
  }
  map_.reached.clear();
  for (const std::uint64_t key : reached_) map_.reached.push_back(placeOfKey(key));
  std::ranges::sort(map_.reached);
  return std::move(map_);
}

bool RouteExplorer::atEnd() {
  Game& game = runner_.game();
  const ScriptRunner& runner = game.scriptRunner();
  if (game.currentScene() != &runner || runner.pc() >= runner.scriptSize()) return false;
  if (Opcode(runner.script()[runner.pc()]) != Opcode::End) return false;
  lastInstruction_ = {runner.scriptIndex(), runner.pc()};
  reached_.insert(keyOf(lastInstruction_));
  return true;
}

void RouteExplorer::beforeInstruction(const ScriptRunner& runner, std::uint32_t offset,
                                      std::span<const std::uint8_t> bytes) {
  lastInstruction_ = {runner.scriptIndex(), offset};
  reached_.insert(keyOf(lastInstruction_));
  if (ending_ || bytes.empty()) return;
  if (loops_.pass(runner.scriptName(), offset)) {
    endRoute({RouteEnding::Kind::Loop, lastInstruction_, {}, {}});
    return;
  }
  const Opcode opcode = Opcode(bytes[0]);
  if (startsPage(opcode)) startPage(lastInstruction_);
  noteSound(opcode, bytes, runner.textMask());
}

// As the message and menu_item instructions decide when they record the
// start of a page for the automatic save.
bool RouteExplorer::startsPage(Opcode opcode) {
  Game& game = runner_.game();
  if (!game.messageWindow().cursorAtTextOrigin()) return false;
  return opcode == Opcode::Message || (opcode == Opcode::MenuItem && game.choiceScene().choiceCount() == 0);
}

void RouteExplorer::startPage(const InstructionPlace& place) {
  const auto [found, isNew] = pageIndex_.try_emplace(place, map_.pages.size());
  if (isNew) map_.pages.push_back({place, {}, {}, {}, std::move(pendingSounds_), {}, {}, {}});
  pendingSounds_.clear();
  pageIsNew_ = isNew;
  waitsOnPage_ = 0;
  if (!routePages_.empty()) {
    std::vector<std::size_t>& next = map_.pages[routePages_.back()].next;
    if (routePages_.back() != found->second && std::ranges::find(next, found->second) == next.end())
      next.push_back(found->second);
  }
  routePages_.push_back(found->second);
  leadTo({ChoiceLead::Kind::Page, found->second});
}

void RouteExplorer::noteSound(Opcode opcode, std::span<const std::uint8_t> bytes, TextMask mask) {
  if (opcode != Opcode::WavePlay && opcode != Opcode::MidiPlay && opcode != Opcode::CdPlay) return;
  const InstructionOperands operands = decodeOperands(opcodeInfo(opcode), bytes, mask);
  if (opcode == Opcode::CdPlay)
    pendingSounds_.push_back("cd " + std::to_string(operands.number));
  else
    pendingSounds_.push_back((opcode == Opcode::WavePlay ? "wave " : "midi ") + operands.text);
}

void RouteExplorer::takePage() {
  if (routePages_.empty() || !pageIsNew_) {
    pendingSounds_.clear();
    return;
  }
  const std::size_t index = routePages_.back();
  RoutePage& page = map_.pages[index];
  std::ranges::move(pendingSounds_, std::back_inserter(page.sounds));
  pendingSounds_.clear();
  Game& game = runner_.game();
  page.text = game.messageWindow().pageText().view();
  if (game.messageWindow().showsTranslation()) page.translatedText = game.messageWindow().translatedPageText();
  page.windowTitle = game.scriptRunner().windowTitle();
  page.image = game.images().currentPicture().name();
  if (!pictureFolder_) return;
  const std::string name = "page-" + std::to_string(index + 1) + ".png";
  if (writeWindowPng(runner_.headless().window(), *pictureFolder_ / name)) page.picture = name;
}

// The title menu as the game first shows it; the runner answers it.
void RouteExplorer::takeTitlePicture() {
  if (!pictureFolder_ || !map_.titlePicture.empty()) return;
  const std::string name = "title.png";
  if (writeWindowPng(runner_.headless().window(), *pictureFolder_ / name)) map_.titlePicture = name;
}

void RouteExplorer::messageBoxShown(std::string_view title, std::string_view text) {
  if (isFatalBoxTitle(title))
    endRoute({RouteEnding::Kind::FatalBox, lastInstruction_, std::string(title), std::string(text)});
}

bool RouteExplorer::answerWait(ChoicePrompt* choice) {
  Game& game = runner_.game();
  if (ending_) return true;
  if (game.currentScene() == &game.titleMenuScene()) {
    takeTitlePicture();
    return false;
  }
  if (game.currentScene() == &game.messageBox()) {
    // Not a fatal one: the default button, as the player's own answer.
    game.messageBox().answer(MessageBoxScene::kFirstButton);
    return true;
  }
  if (choice || game.currentScene() == &game.clickWaitScene()) {
    takePage();
    ++waitsOnPage_;
  }
  if (!choice) return false;
  answerChoice(*choice);
  return true;
}

void RouteExplorer::answerChoice(ChoicePrompt& prompt) {
  if (resuming_) {
    resuming_ = false;
    choose(prompt, branches_.back());
    return;
  }
  const PlayState& record = runner_.game().records().autoSaveRecord();
  if (std::ranges::any_of(branches_, [&](const Branch& branch) { return branch.record == record; })) {
    // The same choice in the same state: the route would only repeat itself.
    endRoute({RouteEnding::Kind::Loop, lastInstruction_, {}, {}});
    return;
  }
  const std::size_t pagesBefore = routePages_.empty() ? 0 : routePages_.size() - 1;
  branches_.push_back({record, choiceAt(lastInstruction_, prompt), 0, pagesBefore});
  choose(prompt, branches_.back());
}

std::size_t RouteExplorer::choiceAt(const InstructionPlace& place, const ChoicePrompt& prompt) {
  const auto [found, isNew] = choiceIndex_.try_emplace(place, map_.choices.size());
  if (!isNew) return found->second;
  RouteChoice choice{place, routePages_.empty() ? 0 : routePages_.back(), {}, {}};
  for (std::size_t item = 0; item < prompt.choiceCount(); ++item)
    choice.captions.emplace_back(prompt.choiceCaption(item));
  choice.leads.resize(choice.captions.size());
  map_.choices.push_back(std::move(choice));
  return found->second;
}

void RouteExplorer::choose(ChoicePrompt& prompt, Branch& branch) {
  const std::size_t item = branch.nextItem++;
  answers_.push_back(item + 1);
  pendingLead_ = {branch.choice, item};
  loops_.decide();
  prompt.choose(item);
}

void RouteExplorer::leadTo(ChoiceLead lead) {
  if (!pendingLead_) return;
  ChoiceLead& slot = map_.choices[pendingLead_->first].leads[pendingLead_->second];
  if (slot.kind == ChoiceLead::Kind::Nowhere) slot = lead;
  pendingLead_.reset();
}

void RouteExplorer::endRoute(RouteEnding ending) {
  if (!ending_) ending_ = std::move(ending);
}

void RouteExplorer::finishRoute() {
  // A page that ends the route without waiting is seen as it is now.
  if (ending_->kind != RouteEnding::Kind::Loop && waitsOnPage_ == 0) takePage();
  Route route{answers_, endingIndex(*ending_), routePages_.size(), {}, std::nullopt};
  for (std::size_t k = 0; k < answers_.size() && k < branches_.size(); ++k) route.choices.push_back(branches_[k].choice);
  if (!routePages_.empty()) route.lastPage = routePages_.back();
  leadTo({ChoiceLead::Kind::Ending, route.ending});
  map_.routes.push_back(route);
}

std::size_t RouteExplorer::endingIndex(const RouteEnding& ending) {
  const auto found = std::ranges::find(map_.endings, ending);
  if (found != map_.endings.end()) return std::size_t(found - map_.endings.begin());
  map_.endings.push_back(ending);
  return map_.endings.size() - 1;
}

bool RouteExplorer::loadNextBranch() {
  while (!branches_.empty() && branches_.back().nextItem >= map_.choices[branches_.back().choice].captions.size())
    branches_.pop_back();
  if (branches_.empty()) return false;
  if (map_.routes.size() >= maxRoutes_) {
    map_.capped = true;
    return false;
  }
  Game& game = runner_.game();
  // A fatal box closes without its action, which would end the game.
  if (game.currentScene() == &game.messageBox()) game.messageBox().answer(MessageBoxScene::kCancel);
  game.stopTickTimer();
  const Branch& branch = branches_.back();
  if (!game.records().loadRecord(branch.record)) return false;
  resuming_ = true;
  routePages_.resize(branch.pagesBefore);
  answers_.resize(branches_.size() - 1);
  ending_.reset();
  pendingLead_.reset();
  pendingSounds_.clear();
  pageIsNew_ = false;
  loops_.decide();
  runner_.headless().window().clearPresented();
  return true;
}

}  // namespace vex
