#pragma once

#include "player/audio/cd_player.h"
#include "player/audio/end_of_play.h"
#include "player/audio/midi_player.h"
#include "player/audio/wave_player.h"
#include "player/platform/headless/headless_media_backend.h"
#include "player/platform/message_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vex {

// The three players over the recording media backend, with the game's
// handling of media-notify messages.
class AudioFixture : public ::testing::Test {
 protected:
  using Commands = std::vector<std::string>;

  // Hands every queued message to the end-of-play handling, as the game's
  // message loop does.
  void deliverNotices() {
    while (auto message = messages.take()) {
      ASSERT_EQ(message->type, MessageType::MediaNotify);
      handleEndOfPlay(message->first, message->second, midi, cd);
    }
  }

  // Ends the device's play and delivers what that posts.
  void finish(MediaDeviceId device) {
    ASSERT_TRUE(media.finishPlayback(device));
    deliverNotices();
  }

  // The commands recorded since the last call.
  Commands takeCommands() {
    Commands commands = media.commands();
    media.clearCommands();
    return commands;
  }

  MessageQueue messages;
  HeadlessMediaBackend media{messages};
  WavePlayer wave{media};
  MidiPlayer midi{media};
  CdPlayer cd{media};
};

}  // namespace vex
