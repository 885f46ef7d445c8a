/*
 * Speaks messages on a worker thread fed through a bounded queue, so callers only push and return.
 * The constructor starts run(), which connects, sets the rate and takes batches until the
 * destructor closes the queue. A move-on travels as a flag beside the queue. Without a connection
 * the worker ends early, and the queue just holds the newest texts.
 */
#include "player/reading_aids/speech_reader.h"

#include "player/reading_aids/speechd_library.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vex {
namespace {

constexpr std::size_t kQueueLimit = 16;

// The code point of the UTF-8 sequence at `at`, and moves past it.
char32_t decodeAt(std::string_view text, std::size_t& at) {
  const auto lead = std::uint8_t(text[at++]);
  const int trail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // The mask keeps the lead byte's own bits: 0x1F, 0x0F or 0x07 for one, two or three trailing
  // bytes. E3 81 82 gives 3, then 0xC1, then 0x3042, which is kana.
  char32_t code = trail == 0 ? lead : lead & (0x3F >> trail);
  // A sequence cut short by the end of the text stops there instead of reading past it.
  for (int k = 0; k < trail && at < text.size(); ++k) code = (code << 6) | (std::uint8_t(text[at++]) & 0x3F);
  return code;
}

bool isJapaneseScript(char32_t code) {
  return (code >= 0x3040 && code <= 0x30FF) ||  // kana
         (code >= 0x4E00 && code <= 0x9FFF) ||  // kanji
         (code >= 0xFF61 && code <= 0xFF9F);    // half-width kana
}

// Null, with the reason, when the library or the service is missing.
SPDConnection* openSpeechConnection(const SpeechdLibrary* library, std::string& reason) {
  if (!library) {
    reason = "libspeechd (libspeechd2) is not installed";
    return nullptr;
  }
  char* error = nullptr;
  SPDConnection* connection = library->spd_open2("vex091", "messages", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (!connection) reason = error ? error : "the speech service does not answer";
  // The reason has its own copy by now, and freeing null does nothing.
  std::free(error);
  return connection;
}

// Says the text in its language; `language` is the one set last.
void speak(const SpeechdLibrary& library, SPDConnection* connection, const std::string& text, std::string& language) {
  const std::string wanted = speechLanguageOf(text);
  if (!wanted.empty() && wanted != language) {
    library.spd_set_language(connection, wanted.c_str());
    language = wanted;
  }
  library.spd_say(connection, SPD_TEXT, text.c_str());
}

}  // namespace

std::string speechLanguageOf(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (isJapaneseScript(decodeAt(text, at))) return "ja";
  }
  return "";
}

bool speechServiceAnswers(std::string& reason) {
  const SpeechdLibrary* library = SpeechdLibrary::load();
  SPDConnection* connection = openSpeechConnection(library, reason);
  if (!connection) return false;
  library->spd_close(connection);
  return true;
}

SpeechReader::SpeechReader(int rate) : queued_(kQueueLimit) {
  thread_ = std::thread([this, rate] { run(rate); });
}

SpeechReader::~SpeechReader() {
  // Closing comes first: the worker may be waiting on the queue, and the join would then never
  // return.
  queued_.close();
  thread_.join();
}

void SpeechReader::messageShown(std::string_view text) { queued_.push(std::string(text)); }

void SpeechReader::playerMovedOn() {
  queued_.clear();
  // Set before the push, so the worker woken by that push finds it.
  cancelPending_ = true;
  // Wakes the worker with nothing to say, so that it cancels at once.
  queued_.push({});
}

void SpeechReader::run(int rate) {
  const SpeechdLibrary* library = SpeechdLibrary::load();
  std::string reason;
  SPDConnection* connection = openSpeechConnection(library, reason);
  if (!connection) {
    std::fprintf(stderr, "vex091: reading aloud is off: %s\n", reason.c_str());
    return;
  }
  library->spd_set_voice_rate(connection, std::clamp(rate, kSlowestRate, kFastestRate));
  std::string language;
  while (const auto texts = queued_.waitAndTakeAll()) {
    // Cancelling before the batch is spoken keeps a message shown after the click from being cut
    // off.
    if (cancelPending_.exchange(false)) library->spd_cancel(connection);
    for (const std::string& text : *texts) {
      if (!text.empty()) speak(*library, connection, text, language);
    }
  }
  library->spd_cancel(connection);
  library->spd_close(connection);
}

}  // namespace vex
