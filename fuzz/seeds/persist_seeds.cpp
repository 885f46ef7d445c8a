/*
 * Builds one record for each of the five formats persist_fuzz decodes and writes its encoded bytes
 * as a seed of that target. The player's encoders make the bytes, so each seed gets past one
 * decoder and into the round trip. An encoder that returns nothing just leaves its seed out.
 */
#include "common/sjis.h"
#include "fuzz/seeds/corpus_seeds.h"
#include "player/persist/language_file.h"
#include "player/persist/read_flags_file.h"
#include "player/persist/save_record.h"
#include "player/persist/settings_file.h"
#include "player/persist/window_size_file.h"

namespace vex::fuzz {

namespace {

constexpr SystemTime kScriptTime{2026, 3, 2, 17, 21, 45, 30, 120};

SaveRecord saveRecord() {
  SaveRecord record;
  record.state.title = utf8ToCp932("VEX-091 デモ").value_or(std::string());
  record.state.scriptIndex = 1;
  record.state.position = 0x1BC;
  record.state.unitCounter = 7;
  record.state.loadedPicture = "room.bmp";
  record.state.shownPicture = "sky.bmp";
  record.state.midiFile = "theme.mid";
  record.state.cdTrack = 2;
  record.scriptTime = kScriptTime;
  return record;
}

ReadFlagsFile readFlagsFile() {
  ReadFlagsFile file;
  file.scriptTime = kScriptTime;
  file.scriptCount = 2;
  // Two-byte counts are little-endian: 3 units, then 1, so the four flags split as 1, 0, 1 for the
  // first script and 1 for the second.
  file.table = {
      3,    0, 1, 0,        // units of the two scripts
      1,    0, 1, 1,        // their flags
      1,    0, 0, 0,        // labels of the two scripts
      0x20, 0, 0, 0, 2, 0,  // the first script's label: position, units before
  };
  // The sizes must add up to the table's 18 bytes: units and flags take 8, label counts and the
  // one label 10.
  file.unitTableSize = 8;
  file.labelTableSize = 10;
  return file;
}

}  // namespace

void writePersistSeeds(SeedWriter& seeds) {
  if (const auto settings = encodeSettingsFile(Settings{})) seeds.write("persist_fuzz", *settings);
  if (const auto save = encodeSaveFile(saveRecord())) seeds.write("persist_fuzz", *save);
  if (const auto flags = encodeReadFlagsFile(readFlagsFile())) seeds.write("persist_fuzz", *flags);
  if (const auto size = encodeWindowSizeFile(WindowLook{{1280, 960}})) seeds.write("persist_fuzz", *size);
  if (const auto languages = encodeLanguageFile({"zh_CN", "en"})) seeds.write("persist_fuzz", *languages);
}

}  // namespace vex::fuzz
