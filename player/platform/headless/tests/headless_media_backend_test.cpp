/*
 * Drives the media backend directly and checks the notices left in the queue, the return values
 * and the recorded text. No time passes: plays end only through the calls made here.
 */
#include "player/platform/headless/headless_media_backend.h"

#include "player/platform/message_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace vex {
namespace {

// The notices a real media device posts: one per play, telling how it ended.
class HeadlessMediaBackendTest : public ::testing::Test {
 protected:
  // Empties the queue, so a comparison sees surplus notices as well as absent ones.
  std::vector<Message> takeMessages() {
    std::vector<Message> taken;
    while (auto message = messages.take()) {
      taken.push_back(*message);
    }
    return taken;
  }

  static Message notice(MediaNotify code, MediaDeviceId device) {
    return {MessageType::MediaNotify, static_cast<std::uint32_t>(code), device};
  }

  MessageQueue messages;
  HeadlessMediaBackend media{messages};
};

TEST_F(HeadlessMediaBackendTest, EachPlayEndsWithOneNoticeThatSaysHow) {
  const MediaDeviceId wave = media.open(MediaDeviceType::WaveAudio, "a.wav");
  const MediaDeviceId music = media.open(MediaDeviceType::Sequencer, "b.mid");
  media.play(wave);
  // The second play supersedes the first, so wave owes two notices in all.
  media.play(wave);
  media.play(music);
  EXPECT_TRUE(media.finishPlayback(wave));
  EXPECT_FALSE(media.finishPlayback(wave));
  media.stop(music);
  // Music is already idle, so this stop succeeds but posts nothing.
  media.stop(music);
  media.play(music);
  // Closing during a play aborts it, which gives music its second Aborted notice.
  media.close(music);

  EXPECT_EQ(takeMessages(), (std::vector{notice(MediaNotify::Superseded, wave), notice(MediaNotify::Successful, wave),
                                         notice(MediaNotify::Aborted, music), notice(MediaNotify::Aborted, music)}));
  EXPECT_TRUE(media.isOpen(wave));
  EXPECT_FALSE(media.isOpen(music));
}

TEST_F(HeadlessMediaBackendTest, TheDiscHoldsTheTracksItWasGiven) {
  media.setCdTracks({{1, 2, 3}});
  const MediaDeviceId drive = media.open(MediaDeviceType::CdAudio, {});
  EXPECT_EQ(media.cdTrackLength(drive, 1), (CdTime{1, 2, 3}));
  EXPECT_EQ(media.cdTrackLength(drive, 2), std::nullopt);
  // The disc has one track, so a start on track 2 fails.
  EXPECT_FALSE(media.playCd(drive, {2, {}}, {2, {1, 0, 0}}));
  EXPECT_FALSE(media.play(drive));
  EXPECT_TRUE(media.playCd(drive, {1, {}}, {1, {1, 2, 3}}));
  EXPECT_TRUE(media.isPlaying(drive));
  // The drive was the first device opened, hence id 1. Seconds and frames are padded, so {1, 2, 3}
  // reads 1:02:03.
  EXPECT_EQ(media.commands().back(), "play cd 1 from 1 0:00:00 to 1 1:02:03");
}

}  // namespace
}  // namespace vex
