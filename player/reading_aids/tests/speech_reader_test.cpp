// Reading aloud through a speech-dispatcher of the test's own, with the
// dummy voice and no sound card: its log shows what it was asked to say
// and when it was told to stop.

#include "player/reading_aids/speech_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace vex {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kLimit = 20s;

// A file that does not exist yet reads as empty text, so the log can be polled before the service
// has created it.
std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test a temporary folder for the service's settings, log and socket. The service
// itself runs only in a test that calls startService().
class SpeechReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable string rather than a literal.
    std::string pattern = (fs::temp_directory_path() / "vex-speech-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    fs::create_directories(folder_ / "conf");
    fs::create_directories(folder_ / "log");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a service can read it.
    std::ofstream(folder_ / "conf" / "speechd.conf") << "AddModule \"dummy\" \"sd_dummy\" \"\"\n"
                                                        "DefaultModule dummy\n"
                                                        "AudioOutputMethod \"alsa\"\n"
                                                        "AudioALSADevice \"null\"\n";
    socket_ = folder_ / "speechd.sock";
    // The client library looks up this variable when it connects, so it must be set before a
    // SpeechReader is built.
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_.string()).c_str(), 1);
  }
  void TearDown() override {
    // The check matters: kill() with -1, the value when nothing was started, would signal every
    // process the user may signal.
    if (server_ > 0) {
      kill(server_, SIGTERM);
      // Waiting for the exit leaves no zombie and lets the service finish with the folder before
      // it is deleted.
      waitpid(server_, nullptr, 0);
    }
    unsetenv("SPEECHD_ADDRESS");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // The service, once its socket is there; false when it cannot run here.
  bool startService() {
    const std::vector<std::string> arguments{
        "speech-dispatcher", "-s", "-t", "0", "-l", "5", "-c", "unix_socket", "-S", socket_.string(),
        "-C", (folder_ / "conf").string(), "-L", (folder_ / "log").string(), "-P", (folder_ / "pid").string()};
    std::vector<char*> argv;
    // The pointers refer to the strings in `arguments`, which must stay alive and unchanged until
    // the spawn below.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Its own log goes to the log folder; what it prints is left out.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&server_, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
      // After a failed spawn the process id is unspecified, so it is put back to the value
      // TearDown() ignores.
      server_ = -1;
      return false;
    }
    return waitFor([&] { return fs::exists(socket_); });
  }
  std::string log() const { return readFile(folder_ / "log" / "speech-dispatcher.log"); }
  bool logShows(const std::string& text) const {
    // Polled, because the reader speaks on its own thread and another process writes the log.
    return waitFor([&] { return log().find(text) != std::string::npos; });
  }
  template <typename Condition>
  static bool waitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  fs::path folder_;
  fs::path socket_;
  pid_t server_ = -1;
};

TEST_F(SpeechReaderTest, SaysEachMessageInJapaneseAtItsRateAndStopsAtTheClick) {
  if (!startService()) GTEST_SKIP() << "speech-dispatcher cannot run here";
  // The rate 40 lies within -100 to 100, so it reaches the service unclamped.
  SpeechReader reader(40);
  reader.messageShown("一行目。");
  reader.messageShown("二行目。");
  EXPECT_TRUE(logShows("Queueing message |一行目。|"));
  EXPECT_TRUE(logShows("Queueing message |二行目。|"));
  // One snapshot is enough here: the worker sets the rate and the language before it says the
  // first text, and both texts are already in the log.
  const std::string said = log();
  EXPECT_NE(said.find("SET SELF RATE 40"), std::string::npos);
  EXPECT_NE(said.find("SET SELF LANGUAGE ja"), std::string::npos);

  reader.playerMovedOn();
  // Checked while the reader is still alive, because its destructor cancels too and would put the
  // same entry in the log.
  EXPECT_TRUE(logShows("CANCEL SELF"));
}

TEST_F(SpeechReaderTest, AMissingServiceIsOneLineOnStandardError) {
  ::testing::internal::CaptureStderr();
  {
    // No service was started for this test. Leaving the block joins the worker, so its line is
    // written before the captured output is fetched.
    SpeechReader reader(0);
    reader.messageShown("誰も聞かない");
    reader.playerMovedOn();
  }
  const std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(error.starts_with("vex091: reading aloud is off: ")) << error;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

TEST(SpeechLanguageTest, JapaneseScriptIsReadAsJapaneseAndOtherTextInTheServicesLanguage) {
  struct Case {
    const char* text;
    const char* language;
  };
  // The corner brackets in the fifth case are U+300C and U+300D, just below the kana range that
  // starts at U+3040, so Japanese punctuation alone does not make a text Japanese.
  for (const Case& c : {Case{"ひらがな", "ja"}, Case{"カタカナ", "ja"}, Case{"漢字", "ja"}, Case{"ﾊﾝｶｸ", "ja"},
                        Case{"Hello, 「world」", ""}, Case{"Café", ""}, Case{"", ""}}) {
    EXPECT_EQ(speechLanguageOf(c.text), c.language) << c.text;
  }
}

}  // namespace
}  // namespace vex
