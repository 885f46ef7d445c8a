#include "authoring/play/headless_runner.h"

#include "common/compiled_script_search.h"
#include "player/message/choice_prompt.h"
#include "compiler/convert/source_map.h"
#include "authoring/play/trace_printer.h"

#include <algorithm>
#include <iterator>

namespace vex {
namespace {

// How far the clock moves at each idle call of a scene that waits for time:
// a frame of a 60 Hz display, as often as a window would be drawn.
constexpr std::uint64_t kFrameMs = 16;

constexpr std::string_view kStalledReason = "the game stopped making progress";

}  // namespace

HeadlessRunner::HeadlessRunner(const std::filesystem::path& gameFolder, std::FILE* out)
    : game_(platformWithDecoder(headless_, pictureDecoder_), gameFolder),
      loop_(game_, headless_.messages(), headless_),
      out_(out) {
  headless_.window().setKeepPixels(false);
  headless_.setWaitHandler([this] { return answerWait(); });
  game_.messageBox().overrideConfirmations(false);
  game_.messageBox().setObserver(this);
  game_.scriptRunner().setTraceHook(
      [this](const ScriptRunner& runner, std::uint32_t offset, std::span<const std::uint8_t> bytes) {
        ++executed_;
        if (out_) print(formatInstruction(runner.scriptName(), offset, bytes, runner.textMask(), &game_.language()));
        // An observer keeps its own watch: it may load a saved state, which
        // passes the same places again without a loop.
        if (observer_)
          observer_->beforeInstruction(runner, offset, bytes);
        else
          watchProgress(runner, offset, bytes);
      });
}

Platform HeadlessRunner::platformWithDecoder(HeadlessPlatform& headless, PictureDecoder& decoder) {
  headless.setPictureDecoder(&decoder);
  return headless.platform();
}

void HeadlessRunner::setShotsFolder(const std::filesystem::path& folder) {
  shots_.emplace(folder);
  // Boxes must be drawn to be seen; shootWait answers them.
  game_.messageBox().overrideConfirmations(true);
}

int HeadlessRunner::run() {
  start();
  for (;;) {
    if (const auto status = step()) return *status;
  }
}

void HeadlessRunner::start() {
  const GamePath folder(game_.gameFolder());
  const auto scripts = findCompiledScripts(folder);
  if (scripts.size() > 1) std::fprintf(stderr, "vexrun: %s\n", severalCompiledScriptsNote(folder, scripts).c_str());
  game_.start();
  if (startPlace_ && game_.scriptRunner().hasScript()) game_.scriptRunner().startAt(startPlace_->script, startPlace_->offset);
}

std::optional<int> HeadlessRunner::step() {
  stopReason_.clear();
  switch (loop_.runOnce()) {
    case MessageLoop::Step::Ended:
      return loop_.exitStatus();
    case MessageLoop::Step::WouldWait:
      if (!headless_.waitEvents()) stopReason_ = kStalledReason;
      break;
    case MessageLoop::Step::Idled:
      if (runnerIsStalled()) stopReason_ = kStalledReason;
      if (game_.currentScene() != &game_.scriptRunner()) headless_.advance(kFrameMs);
      break;
    case MessageLoop::Step::Dispatched:
      break;
  }
  if (!stopReason_.empty()) return kStalledExitStatus;
  return std::nullopt;
}

void HeadlessRunner::watchProgress(const ScriptRunner& runner, std::uint32_t offset,
                                   std::span<const std::uint8_t> bytes) {
  if (loops_.pass(runner.scriptName(), offset)) {
    stopReason_ = "the game loops from " + placeOf(runner, offset);
    return;
  }
  if (bytes.empty() || bytes.front() != std::uint8_t(Opcode::NewPage)) return;
  if (++pagesEnded_ == pageLimit_) stopReason_ = "stopped after page " + std::to_string(pagesEnded_) + " (--max-pages)";
}

std::string HeadlessRunner::placeOf(const ScriptRunner& runner, std::uint32_t offset) const {
  const std::optional<SourceMap> source =
      SourceMap::find(GamePath(game_.gameFolder()), runner.scriptName(), runner.script(), runner.textMask());
  return describePlace(shiftJisToDisplay(runner.scriptName()), source ? &*source : nullptr, offset);
}

bool HeadlessRunner::answerWait() {
  if (observer_ && observer_->answerWait(choice())) return true;
  if (shots_) {
    if (const auto answered = shootWait()) return *answered;
  }
  if (waitsForPlayer()) {
    // Once the file and the list are used up, every answer is the same
    // default, so a run that comes back to a place loops for ever.
    const bool decides = player_.hasInput();
    if (player_.answer(*this)) {
      if (decides) loops_.decide();
      return true;
    }
  }
  if (game_.currentScene() == &game_.titleMenuScene()) {
    startFromTitle();
    return true;
  }
  if (progress() != executedAtLastClick_) {
    executedAtLastClick_ = progress();
    headless_.leftClick();
    return true;
  }
  // The last click changed nothing: let time pass instead, and click again
  // at the next wait.
  executedAtLastClick_ = ~0ull;
  return headless_.advanceToNextTimer();
}

void HeadlessRunner::startFromTitle() {
  const MenuItem& start = game_.titleMenuScene().item(TitleMenuScene::kStartRow);
  headless_.moveMouse({start.area.x + start.area.width / 2, start.area.y + start.area.height / 2});
  headless_.leftClick();
}

// The game waits for the player when its scene does nothing until input
// comes.  That is any scene with no timer running (menus, the backlog, the
// choices), and the scenes listed here, whose timers run only for show.  A
// message box is never one: it answers itself.
bool HeadlessRunner::waitsForPlayer() {
  const Scene* scene = game_.currentScene();
  const Scene* const waitingWithTimer[] = {&game_.clickWaitScene()};
  if (std::ranges::find(waitingWithTimer, scene) != std::end(waitingWithTimer)) return true;
  return scene != &game_.messageBox() && !headless_.timers().nextDue();
}

std::optional<bool> HeadlessRunner::shootWait() {
  const Scene* scene = game_.currentScene();
  if (scene == &game_.messageBox()) {
    shoot("message_box");
    // The default button of every box a game without a display can show.
    game_.messageBox().answer(MessageBoxScene::kFirstButton);
    return true;
  }
  if (waitShotAt_ == progress()) return std::nullopt;
  if (scene == &game_.titleMenuScene()) {
    shoot("title_menu");
    waitShotAt_ = progress();
    return std::nullopt;
  }
  if (choice()) {
    shoot("choice");
    waitShotAt_ = progress();
    return std::nullopt;
  }
  if (scene != &game_.clickWaitScene()) return std::nullopt;
  if (!clickWaitMarkShown_) {
    // The mark appears at the first tick of its timer.
    clickWaitMarkShown_ = true;
    if (headless_.advanceToNextTimer()) return true;
  }
  shoot("click_wait");
  waitShotAt_ = progress();
  clickWaitMarkShown_ = false;
  return std::nullopt;
}

void HeadlessRunner::shoot(std::string_view kind) {
  if (const auto name = shots_->write(headless_.window(), kind))
    print("shot " + name->string());
  else
    print("shot failed: " + std::string(kind));
}

void HeadlessRunner::strokeKey(std::uint32_t virtualKey) {
  headless_.pressKey(virtualKey);
  headless_.releaseKey(virtualKey);
}

// The choice scene offers its items as a ChoicePrompt.
ChoicePrompt* HeadlessRunner::choice() {
  auto* prompt = dynamic_cast<ChoicePrompt*>(game_.currentScene());
  return prompt && prompt->choiceCount() > 0 ? prompt : nullptr;
}

void HeadlessRunner::warn(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

bool HeadlessRunner::runnerIsStalled() {
  const ScriptRunner& runner = game_.scriptRunner();
  return game_.currentScene() == &runner && runner.pc() >= runner.scriptSize();
}

void HeadlessRunner::messageBoxShown(std::string_view title, std::string_view text) {
  if (observer_) observer_->messageBoxShown(title, text);
  if (out_) print(formatMessageBox(title, text));
}

void HeadlessRunner::print(const std::string& line) {
  if (!out_) return;
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
}

}  // namespace vex
