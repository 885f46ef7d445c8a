/*
 * Runs the media backend against SDL's disk audio driver, so that what it mixes can be compared
 * byte for byte with samples the tests generate. A test writes its sound files into a folder of
 * its own, starts the backend there, plays through the device calls and takes the resulting
 * notices from the message queue. Reading the output destroys the backend first, so it has to come
 * after the last use of the media.
 */
#include "player/platform/sdl/audio/sdl_media_backend.h"

#include "common/sjis.h"
#include "player/platform/message_queue.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vex {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

// Appends the low `bytes` bytes of the value, least significant first, as RIFF fields need: 44100
// in 4 bytes becomes 44 AC 00 00.
void putLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(std::uint8_t(value >> (8 * i)));
  }
}

// Stereo 16-bit samples at the output rate: a ramp that silence or another
// sound cannot produce by chance.
std::vector<std::uint8_t> patternSamples(int frames, int seed) {
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < frames; ++i) {
    // The ramp repeats every 251 frames and the seed shifts its base: seed 1 runs from 1037 in
    // steps of 13 up to 4287. No frame is ever zero, which the count of sounding frames further
    // down relies on.
    const auto left = std::int16_t(1000 + seed * 37 + (i % 251) * 13);
    putLittle(samples, std::uint16_t(left), 2);
    // The right channel is the left one negated, so swapped or merged channels would not match.
    putLittle(samples, std::uint16_t(-left), 2);
  }
  return samples;
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  // An ofstream does not create missing directories.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writeWave(const fs::path& path, const std::vector<std::uint8_t>& samples) {
  std::vector<std::uint8_t> file = {'R', 'I', 'F', 'F'};
  // The RIFF size counts what follows it: 36 bytes of headers plus the samples, so 17640 sample
  // bytes give 17676.
  putLittle(file, 36 + std::uint32_t(samples.size()), 4);
  file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLittle(file, 16, 4);
  putLittle(file, 1, 2);  // PCM
  putLittle(file, 2, 2);  // stereo
  putLittle(file, kRate, 4);
  // Bytes per second, at 4 bytes a frame.
  putLittle(file, kRate * 4, 4);
  putLittle(file, 4, 2);
  putLittle(file, 16, 2);
  file.insert(file.end(), {'d', 'a', 't', 'a'});
  putLittle(file, std::uint32_t(samples.size()), 4);
  file.insert(file.end(), samples.begin(), samples.end());
  writeFile(path, file);
}

// One quarter note of piano, a quarter of a second long.
void writeMidi(const fs::path& path) {
  // Format 0, one track, 96 ticks to the quarter note.
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
  // The tempo event holds 0x03D090, or 250000 microseconds a quarter note. The note-off comes 0x60
  // = 96 ticks after the note-on, which is one quarter.
  const std::vector<std::uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // 250 ms
                                           0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x60,
                                           0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
  // Only the lowest of the four length bytes is filled, which is enough while the track stays
  // under 256 bytes; it has 22.
  file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, std::uint8_t(track.size())});
  file.insert(file.end(), track.begin(), track.end());
  writeFile(path, file);
}

// Looks at three fixed paths only; with a soundfont installed elsewhere the MIDI test is still
// skipped.
bool hasSoundFont() {
  for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                           "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
    if (fs::is_regular_file(path)) {
      return true;
    }
  }
  return false;
}

// The backend over SDL's disk audio driver, which writes everything it
// mixes to a file, in a game folder of its own.
class SdlMediaBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    folder = fs::temp_directory_path() / ("vex_media_" + std::to_string(::getpid()) + "_" + test->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // SDL reads the driver variables when it opens audio, so they are set here, before a test
    // creates its backend.
    output = folder / "output.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ::unsetenv("SDL_SOUNDFONTS");
  }

  void TearDown() override {
    // The backend goes before its folder, where the driver may still be writing the output.
    media.reset();
    fs::remove_all(folder);
  }

  void startBackend() {
    media = std::make_unique<SdlMediaBackend>(messages, folder);
    ASSERT_FALSE(media->isAudioOpen()) << "nothing opens before the first sound";
  }

  // The notices of the given devices, in the order they come, waiting at
  // most a few seconds for each.
  std::vector<Message> waitForNotices(std::size_t count) {
    std::vector<Message> notices;
    // A single deadline of five seconds covers all the notices together. When it passes, the
    // shorter list returned makes the caller's comparison fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (notices.size() < count && std::chrono::steady_clock::now() < deadline) {
      if (auto message = messages.take()) {
        notices.push_back(*message);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    return notices;
  }

  static Message notice(MediaNotify code, MediaDeviceId device) {
    return {MessageType::MediaNotify, static_cast<std::uint32_t>(code), device};
  }

  // Everything the driver wrote; the backend is closed first so that the
  // file is complete.
  std::vector<std::uint8_t> writtenOutput() {
    media.reset();
    std::ifstream file(output, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // The needle has to appear as one unbroken run, so a gap, resampling or a change of volume makes
  // this false.
  static bool contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
  }

  fs::path folder;
  fs::path output;
  MessageQueue messages;
  // Declared after the queue it is constructed with, so that it is destroyed before the queue.
  std::unique_ptr<SdlMediaBackend> media;
};

TEST_F(SdlMediaBackendTest, AWavesSamplesReachTheOutputAndItsEndIsReported) {
  const auto samples = patternSamples(kRate / 10, 1);
  writeWave(folder / "効果音" / "se01.wav", samples);
  startBackend();

  // The name differs from the file's in letter case, separator and encoding, and has to lead to it
  // all the same.
  const MediaDeviceId wave = media->open(MediaDeviceType::WaveAudio, Cp932Text("効果音\\SE01.WAV"));
  ASSERT_NE(wave, 0u);
  ASSERT_TRUE(media->play(wave));
  EXPECT_EQ(waitForNotices(1), (std::vector{notice(MediaNotify::Successful, wave)}));
  EXPECT_TRUE(media->close(wave));
  EXPECT_TRUE(contains(writtenOutput(), samples));
}

TEST_F(SdlMediaBackendTest, TheOutputIsOpenOnlyWhileSomethingSounds) {
  const auto samples = patternSamples(kRate / 10, 7);
  writeWave(folder / "se.wav", samples);
  startBackend();
  const MediaDeviceId wave = media->open(MediaDeviceType::WaveAudio, "se.wav");
  ASSERT_NE(wave, 0u);
  ASSERT_TRUE(media->isAudioOpen()) << SDL_GetError();
  // Opening the wave opened the output, but a loaded wave alone does not keep it open.
  media->closeOutputIfSilent();
  EXPECT_FALSE(media->isAudioOpen()) << "a wave loaded but not playing";

  // The second round shows that the output can be closed for silence and opened again more than
  // once.
  for (int play = 0; play < 2; ++play) {
    ASSERT_TRUE(media->play(wave)) << "the loaded wave outlives the closed output";
    media->closeOutputIfSilent();
    EXPECT_TRUE(media->isAudioOpen()) << "the wave sounds";
    EXPECT_EQ(waitForNotices(1), (std::vector{notice(MediaNotify::Successful, wave)}));
    media->closeOutputIfSilent();
    EXPECT_FALSE(media->isAudioOpen());
  }
  EXPECT_TRUE(contains(writtenOutput(), samples));
}

TEST_F(SdlMediaBackendTest, ACdTrackIsFoundInTheCdFolderAndPlaysToItsLastSample) {
  // 0.4 s and 100 samples: just over 30 CD frames, so the length rounds up.
  const auto samples = patternSamples(kRate * 2 / 5 + 100, 2);
  writeWave(folder / "CD" / "Track03.WAV", samples);
  startBackend();

  const MediaDeviceId drive = media->open(MediaDeviceType::CdAudio, {});
  ASSERT_NE(drive, 0u);
  EXPECT_EQ(media->cdTrackLength(drive, 2), std::nullopt);
  const auto length = media->cdTrackLength(drive, 3);
  // The 17740 sample frames, at 44100 / 75 = 588 to a CD frame, make 30.17. Rounding down to 30
  // would cut off the last 100 samples when the track is played to this length.
  ASSERT_EQ(length, (CdTime{0, 0, 31}));
  ASSERT_TRUE(media->playCd(drive, {3, {}}, {3, *length}));
  EXPECT_EQ(waitForNotices(1), (std::vector{notice(MediaNotify::Successful, drive)}));
  EXPECT_TRUE(contains(writtenOutput(), samples));
}

TEST_F(SdlMediaBackendTest, APartOfATrackPlaysExactlyThoseSamples) {
  const auto samples = patternSamples(kRate, 6);
  writeWave(folder / "track04.wav", samples);
  startBackend();
  const MediaDeviceId drive = media->open(MediaDeviceType::CdAudio, {});

  // Positions are minute, second and CD frame, so this plays from 0.2 s to 0.4 s.
  ASSERT_TRUE(media->playCd(drive, {4, {0, 0, 15}}, {4, {0, 0, 30}}));
  EXPECT_EQ(waitForNotices(1), (std::vector{notice(MediaNotify::Successful, drive)}));
  const auto written = writtenOutput();
  const std::size_t frameBytes = 4;
  // CD frame 15 is sample frame 8820 and CD frame 30 is 17640, so 8820 frames should sound.
  const std::size_t first = kRate * 15 / 75;
  const std::size_t last = kRate * 30 / 75;
  EXPECT_TRUE(contains(written, {samples.begin() + first * frameBytes, samples.begin() + last * frameBytes}));
  // The search above would not notice extra samples played before or after the part; counting the
  // frames that are not silent does.
  std::size_t soundingFrames = 0;
  for (std::size_t at = 0; at + frameBytes <= written.size(); at += frameBytes) {
    soundingFrames +=
        std::any_of(written.begin() + at, written.begin() + at + frameBytes, [](std::uint8_t b) { return b != 0; });
  }
  EXPECT_EQ(soundingFrames, last - first);
}

TEST_F(SdlMediaBackendTest, MidiAndACdTrackPlayAtTheSameTime) {
  if (!hasSoundFont()) {
    GTEST_SKIP() << "no General MIDI soundfont installed";
  }
  writeMidi(folder / "bgm.mid");
  writeWave(folder / "track01.wav", patternSamples(kRate / 2, 3));
  startBackend();

  const MediaDeviceId sequencer = media->open(MediaDeviceType::Sequencer, "BGM.MID");
  ASSERT_NE(sequencer, 0u);
  EXPECT_EQ(media->sequencerPort(sequencer), kMidiMapperPort);
  const MediaDeviceId drive = media->open(MediaDeviceType::CdAudio, {});
  const auto length = media->cdTrackLength(drive, 1);
  // Ends the test here, since the length is dereferenced below.
  ASSERT_TRUE(length);
  ASSERT_TRUE(media->play(sequencer));
  ASSERT_TRUE(media->playCd(drive, {1, {}}, {1, *length}));

  auto notices = waitForNotices(2);
  // Either sound may end first, so the notices are sorted by device id. The expected order needs
  // the sequencer, opened first, to have the lower id.
  std::sort(notices.begin(), notices.end(), [](const Message& a, const Message& b) { return a.second < b.second; });
  EXPECT_EQ(notices, (std::vector{notice(MediaNotify::Successful, sequencer), notice(MediaNotify::Successful, drive)}));
}

TEST_F(SdlMediaBackendTest, StoppingOrReplacingAPlayReportsItsAbortOnly) {
  // Two seconds long, so that the plays are still running when they are replaced or stopped.
  writeWave(folder / "long.wav", patternSamples(kRate * 2, 4));
  writeWave(folder / "track01.wav", patternSamples(kRate * 2, 4));
  startBackend();
  const MediaDeviceId drive = media->open(MediaDeviceType::CdAudio, {});
  ASSERT_TRUE(media->playCd(drive, {1, {}}, {1, {0, 2, 0}}));
  // Playing again on the same drive supersedes the first play; closing the drive then aborts the
  // second.
  ASSERT_TRUE(media->playCd(drive, {1, {}}, {1, {0, 2, 0}}));
  ASSERT_TRUE(media->close(drive));
  EXPECT_EQ(waitForNotices(2),
            (std::vector{notice(MediaNotify::Superseded, drive), notice(MediaNotify::Aborted, drive)}));

  const MediaDeviceId first = media->open(MediaDeviceType::WaveAudio, "long.wav");
  const MediaDeviceId second = media->open(MediaDeviceType::WaveAudio, "long.wav");

  ASSERT_TRUE(media->play(first));
  ASSERT_TRUE(media->play(first));
  // Starting another wave aborts the one that sounds, whereas replaying the same wave above
  // supersedes it.
  ASSERT_TRUE(media->play(second));
  ASSERT_TRUE(media->stop(second));
  // Stopping a wave that is already stopped succeeds but adds no second abort to the notices.
  EXPECT_TRUE(media->stop(second));
  EXPECT_EQ(waitForNotices(3), (std::vector{notice(MediaNotify::Superseded, first), notice(MediaNotify::Aborted, first),
                                            notice(MediaNotify::Aborted, second)}));
  // Gives a stray notice, such as a late end of an aborted play, time to arrive before the queue
  // is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(messages.empty());
}

TEST_F(SdlMediaBackendTest, TheCdVolumeControlScalesTheCdChannel) {
  writeWave(folder / "track01.wav", patternSamples(kRate / 10, 5));
  startBackend();
  ASSERT_EQ(media->cdVolumeControls(), (std::vector{CdVolumeControl{}}));
  EXPECT_EQ(media->cdVolume({}), kMaxCdVolume);
  // Only the default control is listed, so any other one is refused.
  EXPECT_FALSE(media->setCdVolume({0, 1}, 0));

  ASSERT_TRUE(media->setCdVolume({}, 0));
  EXPECT_EQ(media->cdVolume({}), 0u);
  media->closeOutputIfSilent();  // the volume holds while the output is closed
  EXPECT_EQ(media->cdVolume({}), 0u);
  const MediaDeviceId drive = media->open(MediaDeviceType::CdAudio, {});
  const auto length = media->cdTrackLength(drive, 1);
  ASSERT_TRUE(length);
  ASSERT_TRUE(media->playCd(drive, {1, {}}, {1, *length}));
  // At volume 0 the track still runs to its end and reports it; only its samples become zero.
  EXPECT_EQ(waitForNotices(1), (std::vector{notice(MediaNotify::Successful, drive)}));
  const auto written = writtenOutput();
  EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(SdlMediaBackendTest, MissingFilesAndTracksAreSilentlyRefused) {
  // A RIFF header whose size field claims about 4 GB, with nothing after it: the file is found but
  // cannot be loaded.
  writeFile(folder / "broken.wav", {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF});
  startBackend();
  EXPECT_EQ(media->open(MediaDeviceType::WaveAudio, "none.wav"), 0u);
  EXPECT_EQ(media->open(MediaDeviceType::WaveAudio, "broken.wav"), 0u);
  EXPECT_EQ(media->open(MediaDeviceType::WaveAudio, "..\\output.raw"), 0u);
  EXPECT_EQ(media->open(MediaDeviceType::Sequencer, "none.mid"), 0u);
  const MediaDeviceId drive = media->open(MediaDeviceType::CdAudio, {});
  // Tracks 0 and 100 lie outside the 1 to 99 a CD can have; track 1 is within them but has no file
  // here.
  for (std::uint32_t track : {0u, 1u, 100u}) {
    EXPECT_EQ(media->cdTrackLength(drive, track), std::nullopt);
    EXPECT_FALSE(media->playCd(drive, {track, {}}, {track, {1, 0, 0}}));
  }
  // A CD drive plays through playCd with a range, so the plain play refuses it.
  EXPECT_FALSE(media->play(drive));
  EXPECT_FALSE(media->stop(drive + 1));
}

TEST_F(SdlMediaBackendTest, WithoutAnAudioDeviceEverythingIsSilent) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  media = std::make_unique<SdlMediaBackend>(messages, folder);
  EXPECT_FALSE(media->isAudioOpen());
  // Opening the CD drive names no file, so only the missing output can be the reason for the
  // refusal.
  EXPECT_EQ(media->open(MediaDeviceType::CdAudio, {}), 0u);
  EXPECT_TRUE(media->cdVolumeControls().empty());
  EXPECT_EQ(media->cdVolume({}), std::nullopt);
}

}  // namespace
}  // namespace vex
