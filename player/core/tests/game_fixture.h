#pragma once

// A game folder in a fresh temporary directory, a headless platform and a
// Game over both, for tests that run the engine.

#include "common/compiled_script_writer.h"
#include "common/script_builder.h"
#include "common/sjis.h"
#include "player/core/game.h"
#include "player/core/message_loop.h"
#include "player/platform/headless/headless_platform.h"
#include "player/ui/message_box_observer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vex::testing {

struct ShownBox {
  std::string title;
  std::string text;
};

class BoxRecorder : public MessageBoxObserver {
 public:
  void messageBoxShown(std::string_view title, std::string_view text) override {
    boxes.push_back({std::string(title), std::string(text)});
  }
  std::vector<ShownBox> boxes;
};

// A script of one instruction stream; `build` appends the closing end.
inline std::vector<std::uint8_t> scriptOf(const ScriptBuilder& builder) { return *builder.build(TrailingEnd::Append); }

inline std::string cp932(std::string_view utf8) { return Cp932Text(utf8).str(); }

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vex-game-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~GameFixture() override {
    loop_.reset();
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Links the scripts (Shift-JIS names) into game.asm.
  std::vector<std::uint8_t> writeCompiled(
      const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& scripts) {
    CompiledScriptWriter writer;
    for (const auto& [name, bytes] : scripts) EXPECT_TRUE(writer.add(name, bytes));
    std::vector<std::uint8_t> image = writer.link();
    writeFile("game.asm", image);
    return image;
  }

  // Makes the Game; confirmation messages as given (on, as by default, keeps
  // boxes current until answered).
  Game& makeGame(bool confirmMessages = true) {
    game_ = std::make_unique<Game>(headless_.platform(), folder_);
    game_->changeSettings([&](Settings& s) { s.confirmMessages = confirmMessages; });
    game_->messageBox().setObserver(&boxes_);
    loop_ = std::make_unique<MessageLoop>(*game_, headless_.messages(), headless_);
    return *game_;
  }

  Game& startGame(bool confirmMessages = true) {
    Game& game = makeGame(confirmMessages);
    game.start();
    return game;
  }

  // Runs the loop until it would sleep or the game ends, at most `limit` passes.
  MessageLoop::Step runUntilWait(int limit = 10000) {
    for (int pass = 0; pass < limit; ++pass) {
      const MessageLoop::Step step = loop_->runOnce();
      if (step == MessageLoop::Step::WouldWait || step == MessageLoop::Step::Ended) return step;
    }
    ADD_FAILURE() << "the loop never came to rest";
    return MessageLoop::Step::Idled;
  }

  std::filesystem::path folder_;
  HeadlessPlatform headless_;
  BoxRecorder boxes_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<MessageLoop> loop_;
};

}  // namespace vex::testing
