#include "tools/vexrun/headless_runner.h"

#include "common/compiled_script_search.h"
#include "player/message/choice_prompt.h"
#include "tools/vexrun/trace_printer.h"

#include <algorithm>
#include <iterator>

namespace vex {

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
        print(formatInstruction(runner.scriptName(), offset, bytes, runner.textMask()));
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
  const GamePath folder(game_.gameFolder());
  const auto scripts = findCompiledScripts(folder);
  if (scripts.size() > 1) std::fprintf(stderr, "vexrun: %s\n", severalCompiledScriptsNote(folder, scripts).c_str());
  game_.start();
  for (;;) {
    switch (loop_.runOnce()) {
      case MessageLoop::Step::Ended:
        return loop_.exitStatus();
      case MessageLoop::Step::WouldWait:
        if (!headless_.waitEvents()) return kStalledExitStatus;
        break;
      case MessageLoop::Step::Idled:
        if (runnerIsStalled()) return kStalledExitStatus;
        // A scene other than the runner that keeps asking for idle calls
        // draws by the clock (a timed screen effect): a frame's time passes
        // between its calls, as on a display, or it would never end.
        if (game_.currentScene() != &game_.scriptRunner()) headless_.advance(kIdleFrameMs);
        break;
      case MessageLoop::Step::Dispatched:
        break;
    }
  }
}

bool HeadlessRunner::answerWait() {
  if (shots_) {
    if (const auto answered = shootWait()) return *answered;
  }
  if (waitsForPlayer() && player_.answer(*this)) return true;
  if (game_.currentScene() == &game_.titleMenuScene()) {
    startFromTitle();
    return true;
  }
  if (executed_ != executedAtLastClick_) {
    executedAtLastClick_ = executed_;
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
  if (waitShotAt_ == executed_) return std::nullopt;
  if (scene == &game_.titleMenuScene()) {
    shoot("title_menu");
    waitShotAt_ = executed_;
    return std::nullopt;
  }
  if (choice()) {
    shoot("choice");
    waitShotAt_ = executed_;
    return std::nullopt;
  }
  if (scene != &game_.clickWaitScene()) return std::nullopt;
  if (!clickWaitMarkShown_) {
    // The mark appears at the first tick of its timer.
    clickWaitMarkShown_ = true;
    if (headless_.advanceToNextTimer()) return true;
  }
  shoot("click_wait");
  waitShotAt_ = executed_;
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
  print(formatMessageBox(title, text));
}

void HeadlessRunner::print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
}

}  // namespace vex
