#include "tools/vexrun/headless_runner.h"

#include "tools/vexrun/trace_printer.h"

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
        printLine(formatInstruction(runner.scriptName(), offset, bytes));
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

std::optional<bool> HeadlessRunner::shootWait() {
  const Scene* scene = game_.currentScene();
  if (scene == &game_.messageBox()) {
    shoot("message_box");
    game_.messageBox().answer(MessageBoxScene::kFirstButton);
    return true;
  }
  if (scene != &game_.clickWaitScene() || clickWaitShotAt_ == executed_) return std::nullopt;
  if (!clickWaitMarkShown_) {
    // The mark appears at the first tick of its timer.
    clickWaitMarkShown_ = true;
    if (headless_.advanceToNextTimer()) return true;
  }
  shoot("click_wait");
  clickWaitShotAt_ = executed_;
  clickWaitMarkShown_ = false;
  return std::nullopt;
}

void HeadlessRunner::shoot(std::string_view kind) {
  if (const auto name = shots_->write(headless_.window(), kind))
    printLine("shot " + name->string());
  else
    printLine("shot failed: " + std::string(kind));
}

bool HeadlessRunner::runnerIsStalled() {
  const ScriptRunner& runner = game_.scriptRunner();
  return game_.currentScene() == &runner && runner.pc() >= runner.scriptSize();
}

void HeadlessRunner::messageBoxShown(std::string_view title, std::string_view text) {
  printLine(formatMessageBox(title, text));
}

void HeadlessRunner::printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
}

}  // namespace vex
