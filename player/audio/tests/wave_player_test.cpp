/*
 * Checks that a wave plays once and that its device outlives the sound, then covers all three
 * players together: their destructors and their behaviour on the silent backend.
 */
#include "audio_fixture.h"

#include "player/audio/silent_media_backend.h"

namespace vex {
namespace {

using Command = HeadlessMediaBackend::Command;

class WavePlayerTest : public AudioFixture {};

TEST_F(WavePlayerTest, PlaysOnceAndStaysOpenUntilTheNextWave) {
  ASSERT_TRUE(wave.play("se01.wav"));
  // The end-of-play handling knows only the MIDI and CD players, so this notice restarts nothing.
  finish(wave.deviceId());
  EXPECT_FALSE(media.isPlaying(1));
  EXPECT_TRUE(media.isOpen(1));

  ASSERT_TRUE(wave.play("se02.wav"));
  // Device 1 is stopped and closed only by the second play, although its sound had already ended.
  EXPECT_EQ(takeCommands(),
            (Commands{"open wave se01.wav = 1", "play 1", "stop 1", "close 1", "open wave se02.wav = 2", "play 2"}));
}

TEST_F(WavePlayerTest, AWaveThatCannotPlayLeavesNoDevice) {
  media.setMissing("missing.wav");
  EXPECT_FALSE(wave.play("missing.wav"));
  EXPECT_EQ(wave.deviceId(), 0u);

  media.setRefused(Command::Play, true);
  EXPECT_FALSE(wave.play("se01.wav"));
  EXPECT_EQ(wave.deviceId(), 0u);
  EXPECT_EQ(media.openDeviceCount(), 0u);
  EXPECT_FALSE(wave.stop());
}

TEST_F(AudioFixture, DestroyingThePlayersStopsEveryDeviceAndClosesTheDrive) {
  media.setCdTracks({{1, 0, 0}});
  {
    // The players live in an inner block so that their destructors run before the device count is
    // checked.
    WavePlayer ownWave(media);
    MidiPlayer ownMidi(media);
    CdPlayer ownCd(media);
    ownWave.play("se.wav");
    ownMidi.play("bgm.mid");
    ownCd.play(1);
  }
  EXPECT_EQ(media.openDeviceCount(), 0u);
}

TEST(SilentMediaTest, WithoutMediaDevicesThePlayersAreSilentButKeepTheirState) {
  MediaBackend& silence = mediaOrSilence(nullptr);
  WavePlayer wave(silence);
  MidiPlayer midi(silence);
  CdPlayer cd(silence);

  EXPECT_FALSE(wave.play("se.wav"));
  EXPECT_FALSE(midi.play("bgm.mid"));
  EXPECT_FALSE(cd.play(2));
  // The name is stored before the open that fails, so it survives even without any device.
  EXPECT_EQ(midi.fileName(), "bgm.mid");
  EXPECT_FALSE(midi.stop());
  EXPECT_FALSE(cd.stop());
}

}  // namespace
}  // namespace vex
