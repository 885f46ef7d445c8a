/*
 * Checks the MIDI player's command order, its looping and what it keeps after a failure. The
 * device id and the file name are checked separately, because a failed start or replay clears the
 * id but keeps the name, while a successful stop clears both. Refused commands are still recorded
 * by the backend, so the expected lists show exactly where a sequence broke off.
 */
#include "audio_fixture.h"

namespace vex {
namespace {

using Command = HeadlessMediaBackend::Command;

class MidiPlayerTest : public AudioFixture {};

TEST_F(MidiPlayerTest, PlaysThroughTheMapperAndLoopsAtEveryEnd) {
  ASSERT_TRUE(midi.play("bgm01.mid"));
  const MediaDeviceId device = midi.deviceId();
  // No stop is sent first, because stop returns early while no device is open.
  EXPECT_EQ(takeCommands(), (Commands{"open sequencer bgm01.mid = 1", "port 1", "play 1"}));

  for (int loop = 0; loop < 3; ++loop) {
    finish(device);
    // A loop reuses the open device: it seeks to the start and plays, without opening the file or
    // asking for the port again.
    EXPECT_EQ(takeCommands(), (Commands{"seek 1", "play 1"}));
  }
  EXPECT_TRUE(media.isPlaying(device));
  EXPECT_EQ(midi.fileName(), "bgm01.mid");
}

TEST_F(MidiPlayerTest, StopClosesForgetsTheNameAndItsNoticeRestartsNothing) {
  ASSERT_TRUE(midi.play("bgm01.mid"));
  takeCommands();

  EXPECT_TRUE(midi.stop());
  // The device id is already 0 here, so a notice for device 1 matches no player.
  deliverNotices();
  EXPECT_EQ(takeCommands(), (Commands{"stop 1", "close 1"}));
  EXPECT_EQ(midi.deviceId(), 0u);
  EXPECT_EQ(midi.fileName(), "");
  EXPECT_FALSE(midi.stop());
  EXPECT_EQ(media.openDeviceCount(), 0u);
}

TEST_F(MidiPlayerTest, PlayingTheSameFileAgainRestartsItOnANewDevice) {
  ASSERT_TRUE(midi.play("bgm01.mid"));
  ASSERT_TRUE(midi.play("bgm01.mid"));
  deliverNotices();
  // The second play does not rewind device 1; it closes it and opens the same name again as device
  // 2.
  EXPECT_EQ(takeCommands(), (Commands{"open sequencer bgm01.mid = 1", "port 1", "play 1", "stop 1", "close 1",
                                      "open sequencer bgm01.mid = 2", "port 2", "play 2"}));
  EXPECT_EQ(media.openDeviceCount(), 1u);
}

TEST_F(MidiPlayerTest, AnEmptyNameLeavesTheMusicPlaying) {
  ASSERT_TRUE(midi.play("bgm01.mid"));
  takeCommands();

  EXPECT_FALSE(midi.play(""));
  EXPECT_TRUE(takeCommands().empty());
  EXPECT_TRUE(media.isPlaying(midi.deviceId()));
  EXPECT_EQ(midi.fileName(), "bgm01.mid");
}

// Music that cannot start leaves no device open, but its name stays so that
// a saved state tries it again when loaded.
TEST_F(MidiPlayerTest, MusicThatCannotStartLeavesNoDeviceButKeepsItsName) {
  // One way for a start to fail; prepare is a plain function pointer, so the lambdas in the table
  // must not capture anything.
  struct Case {
    const char* name;
    void (*prepare)(HeadlessMediaBackend&);
    Commands expected;
  };
  // The cases follow the order of the steps in play: open, port, play. A failed open has nothing
  // to close, while each later failure ends with a close.
  const Case cases[] = {
      {"missing file", [](HeadlessMediaBackend& m) { m.setMissing("bgm01.mid"); }, {"open sequencer bgm01.mid = 0"}},
      {"not through the mapper",
       [](HeadlessMediaBackend& m) { m.setSequencerPort(0); },
       {"open sequencer bgm01.mid = 1", "port 1", "close 1"}},
      {"port unreadable",
       [](HeadlessMediaBackend& m) { m.setRefused(Command::Port, true); },
       {"open sequencer bgm01.mid = 1", "port 1", "close 1"}},
      {"play refused",
       [](HeadlessMediaBackend& m) { m.setRefused(Command::Play, true); },
       {"open sequencer bgm01.mid = 1", "port 1", "play 1", "close 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh queue and backend for each case keep refusals from carrying over and make the device
    // ids start at 1 again.
    MessageQueue queue;
    HeadlessMediaBackend backend(queue);
    c.prepare(backend);
    MidiPlayer player(backend);

    EXPECT_FALSE(player.play("bgm01.mid"));
    EXPECT_EQ(backend.commands(), c.expected);
    EXPECT_EQ(player.deviceId(), 0u);
    EXPECT_EQ(backend.openDeviceCount(), 0u);
    EXPECT_EQ(player.fileName(), "bgm01.mid");
  }
}

TEST_F(MidiPlayerTest, ARefusedStopKeepsTheDeviceSoTheNextPlayStopsItAgain) {
  ASSERT_TRUE(midi.play("a.mid"));
  media.setRefused(Command::Stop, true);
  EXPECT_FALSE(midi.stop());
  // Stop clears the id and the name only after both the stop and the close succeed.
  EXPECT_EQ(midi.deviceId(), 1u);
  EXPECT_EQ(midi.fileName(), "a.mid");
  takeCommands();

  media.setRefused(Command::Stop, false);
  ASSERT_TRUE(midi.play("b.mid"));
  // The first two commands come from the stop inside play, which still knows device 1.
  EXPECT_EQ(takeCommands(), (Commands{"stop 1", "close 1", "open sequencer b.mid = 2", "port 2", "play 2"}));
}

TEST_F(MidiPlayerTest, AReplayThatFailsClosesTheDevice) {
  ASSERT_TRUE(midi.play("bgm01.mid"));
  takeCommands();
  media.setRefused(Command::Seek, true);

  finish(midi.deviceId());
  // The refused seek ends the attempt, so no play command follows it.
  EXPECT_EQ(takeCommands(), (Commands{"seek 1", "close 1"}));
  EXPECT_EQ(midi.deviceId(), 0u);
  EXPECT_EQ(media.openDeviceCount(), 0u);
}

TEST_F(MidiPlayerTest, LongNamesAreCutToTheFileNameBuffer) {
  const std::string longName(300, 'm');
  midi.play(longName);
  // Of the 300 bytes, the first 255 are kept.
  EXPECT_EQ(midi.fileName(), longName.substr(0, MidiPlayer::maxFileName));
}

}  // namespace
}  // namespace vex
