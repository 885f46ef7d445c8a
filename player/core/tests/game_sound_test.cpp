/*
 * Starts a wave, a MIDI file and a CD track on a recording media backend, destroys the Game and
 * compares the commands this sends to the devices. The fixture installs the backend before the
 * Game starts, and the test reads the device ids while the players still exist.
 */
#include "player/core/tests/game_fixture.h"
#include "player/platform/headless/headless_media_backend.h"

#include <gtest/gtest.h>

namespace vex::testing {
namespace {

using Commands = std::vector<std::string>;

// A Game whose players drive the recording media devices.
class GameSoundTest : public GameFixture {
 protected:
  GameSoundTest() {
    media_.setCdTracks({{0, 2, 0}, {3, 5, 10}});
    headless_.setMedia(&media_);
    writeCompiled({{"start.txt", scriptOf(ScriptBuilder())}});
    startGame();
  }
  // The Game goes before the devices it drives.
  ~GameSoundTest() override {
    loop_.reset();
    game_.reset();
  }

  // This member is destroyed before those of GameFixture, so without the resets above the Game
  // would outlive the backend its players use.
  HeadlessMediaBackend media_{headless_.messages()};
};

TEST_F(GameSoundTest, EndingStopsTheWaveThenTheMusicThenClosesTheDrive) {
  ASSERT_TRUE(game_->wavePlayer().play("se.wav"));
  ASSERT_TRUE(game_->midiPlayer().play("bgm.mid"));
  ASSERT_TRUE(game_->cdPlayer().play(2));
  const MediaDeviceId wave = game_->wavePlayer().deviceId();
  const MediaDeviceId music = game_->midiPlayer().deviceId();
  const MediaDeviceId drive = game_->cdPlayer().deviceId();
  // Drops what starting playback recorded, so that the comparison sees just the commands sent by
  // destruction.
  media_.clearCommands();

  game_.reset();

  const auto id = [](MediaDeviceId device) { return std::to_string(device); };
  EXPECT_EQ(media_.commands(), (Commands{"stop " + id(wave), "close " + id(wave), "stop " + id(music),
                                         "close " + id(music), "stop " + id(drive), "close " + id(drive)}));
  EXPECT_EQ(media_.openDeviceCount(), 0u);
}

}  // namespace
}  // namespace vex::testing
