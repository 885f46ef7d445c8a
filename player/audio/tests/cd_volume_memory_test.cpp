/*
 * Checks which CD volumes are taken when the drive opens and that stopping or closing writes them
 * back. Volumes are changed behind the player's back in between, so a restored value can be told
 * from one that was never touched.
 */
#include "audio_fixture.h"

#include <algorithm>

namespace vex {
namespace {

class CdVolumeMemoryTest : public AudioFixture {
 protected:
  void SetUp() override { media.setCdTracks({{1, 0, 0}}); }

  // Takes all recorded commands, and so clears them, but returns just the volume writes in their
  // order.
  Commands volumeWrites() {
    Commands writes;
    for (const std::string& command : takeCommands()) {
      if (command.starts_with("set volume")) {
        writes.push_back(command);
      }
    }
    return writes;
  }
};

TEST_F(CdVolumeMemoryTest, WithoutMixersNothingIsRememberedOrRestored) {
  ASSERT_TRUE(cd.play(1));
  cd.stop();
  cd.close();
  EXPECT_EQ(cd.volumeMemory().count(), 0u);
  EXPECT_TRUE(volumeWrites().empty());
}

TEST_F(CdVolumeMemoryTest, EveryStopPutsBackTheVolumesFoundWhenTheDriveOpened) {
  media.addCdVolumeControl({0, 7}, 30000);
  media.addCdVolumeControl({0, 8}, std::nullopt);  // unreadable: skipped
  media.addCdVolumeControl({1, 2}, 500);           // a second sound card
  ASSERT_TRUE(cd.play(1));
  EXPECT_EQ(cd.volumeMemory().count(), 2u);
  takeCommands();

  media.setCdVolume({0, 7}, 100);
  media.setCdVolume({1, 2}, 0);
  // Discards the writes this test made itself, leaving the ones from the two stops below.
  takeCommands();
  cd.stop();
  // The drive is still open after the first stop, so the second one restores again.
  cd.stop();
  const Commands restore = {"set volume 0.7 = 30000", "set volume 1.2 = 500"};
  EXPECT_EQ(volumeWrites(), (Commands{restore[0], restore[1], restore[0], restore[1]}));
  EXPECT_EQ(media.cdVolume({0, 7}), 30000u);

  // Later plays reuse the open drive and never take the values again.
  media.setCdVolume({0, 7}, 100);
  // This play stops the disc first, which already puts 30000 back.
  ASSERT_TRUE(cd.play(1));
  EXPECT_EQ(cd.volumeMemory().count(), 2u);
  takeCommands();
  cd.close();
  EXPECT_EQ(media.cdVolume({0, 7}), 30000u);
}

TEST_F(CdVolumeMemoryTest, AtMostSixtyFourControlsAreRemembered) {
  for (std::uint32_t control = 0; control < 70; ++control) {
    media.addCdVolumeControl({control / 10, control}, control);
  }
  ASSERT_TRUE(cd.play(1));
  EXPECT_EQ(cd.volumeMemory().count(), CdVolumeMemory::capacity);
  takeCommands();
  cd.stop();
  const Commands writes = volumeWrites();
  ASSERT_EQ(writes.size(), CdVolumeMemory::capacity);
  // Controls 0 to 63 fit; the last kept is control 63 on mixer 63 / 10 = 6, and 64 to 69 are left
  // out.
  EXPECT_EQ(writes.back(), "set volume 6.63 = 63");
}

}  // namespace
}  // namespace vex
