/*
 * Checks the CD player through the exact commands it sends to the recording backend and through
 * the notices that come back. Finishing a play delivers its notice to the end-of-play handling,
 * which closes the loop. The fixture clears the command list at each takeCommands, so every
 * expectation covers only the steps since the previous one.
 */
#include "audio_fixture.h"

namespace vex {
namespace {

using Command = HeadlessMediaBackend::Command;

class CdPlayerTest : public AudioFixture {
 protected:
  // Each entry is a track length in minutes, seconds and frames; track 2 is the second entry, so
  // it ends at 3:05:10.
  void SetUp() override { media.setCdTracks({{0, 2, 0}, {3, 5, 10}, {4, 0, 74}}); }
};

TEST_F(CdPlayerTest, PlaysTheWholeTrackAndLoopsAtItsEnd) {
  ASSERT_TRUE(cd.play(2));
  const MediaDeviceId drive = cd.deviceId();
  // The stop comes even before the first play, because playTrack stops the disc before it asks for
  // the length.
  EXPECT_EQ(takeCommands(),
            (Commands{"open cd = 1", "stop 1", "length 1 track 2", "play cd 1 from 2 0:00:00 to 2 3:05:10"}));

  for (int loop = 0; loop < 2; ++loop) {
    finish(drive);
    EXPECT_EQ(takeCommands(), (Commands{"stop 1", "length 1 track 2", "play cd 1 from 2 0:00:00 to 2 3:05:10"}));
  }
  EXPECT_EQ(cd.track(), 2u);
}

TEST_F(CdPlayerTest, StopKeepsTheDriveOpenAndALaterPlayReusesIt) {
  ASSERT_TRUE(cd.play(2));
  EXPECT_TRUE(cd.stop());
  // Delivers whatever the stop posted; a restart here would set the track again.
  deliverNotices();
  EXPECT_EQ(cd.track(), 0u);
  EXPECT_TRUE(media.isOpen(cd.deviceId()));
  takeCommands();

  ASSERT_TRUE(cd.play(3));
  // No open command appears, since the drive is still open as device 1.
  EXPECT_EQ(takeCommands(), (Commands{"stop 1", "length 1 track 3", "play cd 1 from 3 0:00:00 to 3 4:00:74"}));
}

TEST_F(CdPlayerTest, TrackZeroLeavesTheCurrentTrackPlaying) {
  ASSERT_TRUE(cd.play(2));
  takeCommands();

  EXPECT_FALSE(cd.play(0));
  EXPECT_TRUE(takeCommands().empty());
  EXPECT_EQ(cd.track(), 2u);
  EXPECT_TRUE(media.isPlaying(cd.deviceId()));
}

TEST_F(CdPlayerTest, AMissingTrackIsSilentButRemembered) {
  ASSERT_TRUE(cd.play(2));
  EXPECT_FALSE(cd.play(9));
  // The old track is silent because the stop and the new track number both come before the length
  // query that fails.
  EXPECT_FALSE(media.isPlaying(cd.deviceId()));
  EXPECT_EQ(cd.track(), 9u);
}

TEST_F(CdPlayerTest, WithoutADrivePlayFailsAndStopHasNothingToDo) {
  media.setCdDrivePresent(false);
  EXPECT_FALSE(cd.play(2));
  // The open fails before playTrack runs, so here the track is not remembered.
  EXPECT_EQ(cd.track(), 0u);
  EXPECT_FALSE(cd.stop());
  EXPECT_EQ(takeCommands(), (Commands{"open cd = 0"}));
}

TEST_F(CdPlayerTest, CloseStopsAndClosesTheDriveAndTheNextPlayOpensItAgain) {
  ASSERT_TRUE(cd.play(2));
  takeCommands();

  cd.close();
  deliverNotices();
  EXPECT_EQ(takeCommands(), (Commands{"stop 1", "close 1"}));
  EXPECT_EQ(media.openDeviceCount(), 0u);
  EXPECT_FALSE(cd.stop());

  ASSERT_TRUE(cd.play(2));
  // The reopened drive gets a new device id.
  EXPECT_EQ(takeCommands().front(), "open cd = 2");
}

TEST_F(CdPlayerTest, MidiAndCdPlayTogetherAndEachLoopsOnItsOwnNotice) {
  ASSERT_TRUE(midi.play("bgm.mid"));
  ASSERT_TRUE(cd.play(1));
  takeCommands();

  finish(cd.deviceId());
  // The MIDI file was opened first and holds device 1, so the CD drive is device 2.
  EXPECT_EQ(takeCommands(), (Commands{"stop 2", "length 2 track 1", "play cd 2 from 1 0:00:00 to 1 0:02:00"}));
  finish(midi.deviceId());
  EXPECT_EQ(takeCommands(), (Commands{"seek 1", "play 1"}));
  EXPECT_TRUE(media.isPlaying(midi.deviceId()));
  EXPECT_TRUE(media.isPlaying(cd.deviceId()));
}

TEST_F(CdPlayerTest, NoticesOtherThanASuccessfulEndRestartNothing) {
  ASSERT_TRUE(midi.play("bgm.mid"));
  ASSERT_TRUE(cd.play(1));
  takeCommands();

  for (MediaNotify notice : {MediaNotify::Superseded, MediaNotify::Aborted, MediaNotify::Failure}) {
    handleEndOfPlay(static_cast<std::uint32_t>(notice), midi.deviceId(), midi, cd);
    handleEndOfPlay(static_cast<std::uint32_t>(notice), cd.deviceId(), midi, cd);
  }
  // Device 0 belongs to neither player, even with a successful notice.
  handleEndOfPlay(static_cast<std::uint32_t>(MediaNotify::Successful), 0, midi, cd);
  EXPECT_TRUE(takeCommands().empty());
}

}  // namespace
}  // namespace vex
