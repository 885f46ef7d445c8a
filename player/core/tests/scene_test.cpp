/*
 * Checks how scenes are stacked: enter() remembers the scene that was current, finish() goes back
 * to it, and a missing scene ends in a message box instead of a crash. RecordingScene lies below
 * and logs its calls with the queue length at that moment, so one log shows both the order of the
 * steps and when queued input is dropped. A plain Scene lies above it to exercise the base class.
 */
#include "player/core/tests/game_fixture.h"

#include "player/platform/virtual_key.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vex::testing {
namespace {

// Logs the calls the stack makes, with the number of queued messages at the
// time of each.
class RecordingScene : public Scene {
 public:
  RecordingScene(SceneHost& host, std::vector<std::string>& log, MessageQueue& queue)
      : Scene(host), log_(log), queue_(queue) {}
  // Both coordinates come packed in one value. Reading the halves as signed keeps a pointer above
  // the window negative, such as y = -3.
  void onMouseMove(std::uint32_t position) override {
    log_.push_back("move " + std::to_string(lowSigned(position)) + "," + std::to_string(highSigned(position)) +
                   " queued " + std::to_string(queue_.size()));
  }
  void onResume() override { log_.push_back("resume queued " + std::to_string(queue_.size())); }

 private:
  std::vector<std::string>& log_;
  MessageQueue& queue_;
};

class SceneTest : public GameFixture {
 protected:
  SceneTest() {
    writeCompiled({{"start.txt", scriptOf(ScriptBuilder())}});
    startGame();
    below_.emplace(*game_, log_, headless_.messages());
    above_.emplace(*game_);
  }

  // Leaves four messages in the queue: three from the key and the click, then the paint, which is
  // no input and must survive a flush.
  void queueInput() {
    headless_.pressKey('A');
    headless_.leftClick();
    headless_.post({MessageType::Paint});
  }

  std::vector<std::string> log_;
  // The scenes refer to the game, so they are built after startGame() and, as members of the
  // derived class, destroyed before the fixture's game. The log is declared first because below_
  // writes to it.
  std::optional<RecordingScene> below_;
  std::optional<Scene> above_;
};

TEST_F(SceneTest, FinishRefreshesThePointerThenFlushesInputThenResumes) {
  below_->enter();
  above_->enter();
  ASSERT_EQ(above_->previous(), &*below_);
  headless_.input().setCursorPosition({12, -3});
  queueInput();

  above_->finish();

  EXPECT_EQ(game_->currentScene(), &*below_);
  // The pointer move sees all four input messages and the paint still queued;
  // by onResume only the paint is left.
  EXPECT_EQ(log_, (std::vector<std::string>{"move 12,-3 queued 4", "resume queued 1"}));
  EXPECT_EQ(headless_.messages().take()->type, MessageType::Paint);
}

TEST_F(SceneTest, FinishKeepsQueuedInputWhileSkipping) {
  below_->enter();
  above_->enter();
  // While skipping, finish() leaves the queue alone, so all four messages are still there when the
  // scene below resumes.
  game_->setSkipState(SkipState::ReadOnly);
  queueInput();

  above_->finish();

  EXPECT_EQ(headless_.messages().size(), 4u);
  EXPECT_EQ(log_.back(), "resume queued 4");
}

TEST_F(SceneTest, TheIdleSceneIsItsOwnPrevious) {
  Scene& idle = game_->idleScene();
  // Being its own previous scene, the idle scene at the bottom never runs into the missing-scene
  // report when it finishes.
  EXPECT_EQ(idle.previous(), &idle);
  idle.finish();
  EXPECT_EQ(game_->currentScene(), &idle);
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(SceneTest, ANullSceneOpensTheForcedEndBoxOverTheCurrentScene) {
  below_->enter();
  game_->setCurrentScene(nullptr);

  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("強制終了"));
  EXPECT_EQ(boxes_.boxes[0].text, cp932("不正な行動が設定されました。ゲームを終了します。"));
  EXPECT_EQ(game_->currentScene(), &game_->messageBox());
  // The null scene never becomes current, so the box lies directly over the scene that was there.
  // The game ends only once the box is answered.
  EXPECT_EQ(game_->messageBox().previous(), &*below_);

  game_->messageBox().answer(MessageBoxScene::kFirstButton);
  EXPECT_EQ(game_->exitStatus(), Game::kFatalExitStatus);
}

TEST_F(SceneTest, FinishingASceneWithoutPreviousReportsInsteadOfCrashing) {
  // A scene entered while nothing was current has no previous scene.
  Game& other = makeGame();
  Scene orphan{other};
  orphan.enter();
  ASSERT_EQ(orphan.previous(), nullptr);

  // There is no scene to go back to, so this takes the same way as setting a null scene and opens
  // a box.
  orphan.finish();

  EXPECT_EQ(other.currentScene(), &other.messageBox());
  EXPECT_EQ(boxes_.boxes.size(), 1u);
}

TEST_F(SceneTest, BaseCloseAsksTheExitConfirmationAndBasePaintPresentsEverything) {
  // above_ overrides nothing, so the paint and close messages below reach the handlers of Scene
  // itself.
  above_->enter();
  headless_.window().clearPresented();

  game_->dispatch({MessageType::Paint});
  ASSERT_EQ(headless_.window().presented().size(), 1u);
  EXPECT_EQ(headless_.window().presented()[0].area, (Rect{0, 0, 640, 480}));

  game_->dispatch({MessageType::Close});
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, cp932("終了確認"));
  EXPECT_EQ(boxes_.boxes[0].text, cp932("ゲームを終了しますか？"));
  EXPECT_EQ(game_->messageBox().buttonSet(), BoxButtons::YesNo);

  // Closing the window again while the box is shown does nothing.
  game_->dispatch({MessageType::Close});
  EXPECT_EQ(boxes_.boxes.size(), 1u);
}

}  // namespace
}  // namespace vex::testing
