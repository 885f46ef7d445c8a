/*
 * Pins down the byte layout of a save file and what survives a round trip. The expected bytes are
 * put together by hand, so a mistake that encoding and decoding share would still show. Other
 * tests cover empty texts, state that the file does not store, files cut at each length and a text
 * too long for its length byte.
 */
#include "player/persist/save_record.h"

#include "common/binary_io.h"
#include "common/sjis.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vex {
namespace {

using Bytes = std::vector<std::uint8_t>;

const SystemTime kScriptTime{2026, 12, 5, 18, 11, 30, 15, 250};

// Loaded and shown picture differ, and the script index and position have no two bytes alike, so
// swapped fields or a wrong byte order show up in the comparison.
SaveRecord savedGame() {
  SaveRecord record;
  record.state.title = Cp932Text("デモ 第二章").str();
  record.state.scriptIndex = 0x0102;
  record.state.position = 0x03040506;
  record.state.unitCounter = 17;
  record.state.loadedPicture = "bg02.blp";
  record.state.shownPicture = "bg01.blp";
  record.state.midiFile = "town.mid";
  record.state.cdTrack = 3;
  record.scriptTime = kScriptTime;
  return record;
}

void appendText(Bytes& bytes, std::string_view text) {
  bytes.push_back(std::uint8_t(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

TEST(SaveRecordTest, WritesEveryFieldInItsPlaceAndReadsItBack) {
  Bytes expected;
  appendText(expected, Cp932Text("デモ 第二章"));
  appendU16(expected, 0x0102);
  appendU32(expected, 0x03040506);
  appendU16(expected, 17);
  appendText(expected, "bg02.blp");
  appendText(expected, "bg01.blp");
  appendText(expected, "town.mid");
  appendU32(expected, 3);
  kScriptTime.appendTo(expected);

  const auto file = encodeSaveFile(savedGame());
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, expected);
  EXPECT_EQ(decodeSaveFile(*file), savedGame());
}

TEST(SaveRecordTest, EmptyTextsWriteOnlyTheirLengthBytesAndReadBackEmpty) {
  const auto file = encodeSaveFile(SaveRecord{});
  ASSERT_TRUE(file);
  // Title length, script index, position, unit counter, three empty names, CD track and time
  // stamp: 32 bytes in all.
  ASSERT_EQ(file->size(), 1 + 2 + 4 + 2 + 1 + 1 + 1 + 4 + 16u);
  EXPECT_EQ((*file)[0], 0);
  // The three names start after 1 + 2 + 4 + 2 bytes, and each takes just its length byte.
  EXPECT_EQ((*file)[9], 0);
  EXPECT_EQ((*file)[10], 0);
  EXPECT_EQ((*file)[11], 0);
  EXPECT_EQ(decodeSaveFile(*file), SaveRecord{});
}

TEST(SaveRecordTest, WhatTheFileDoesNotHoldLoadsAsAGameThatHasNotStarted) {
  SaveRecord playing = savedGame();
  // These three fields are not in the file, so the loaded state must equal that of savedGame(),
  // where they keep their defaults.
  playing.state.instantText = true;
  playing.state.pageText = "page";
  playing.state.skipState = SkipState::Hidden;
  const auto loaded = decodeSaveFile(*encodeSaveFile(playing));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->state, savedGame().state);
}

TEST(SaveRecordTest, AFileCutShortIsRefusedWhereverItEnds) {
  const Bytes file = *encodeSaveFile(savedGame());
  for (std::size_t size = 0; size < file.size(); ++size)
    EXPECT_EQ(decodeSaveFile(std::span(file).first(size)), std::nullopt) << size;
}

TEST(SaveRecordTest, ANameLongerThanALengthByteCannotBeSaved) {
  SaveRecord record = savedGame();
  record.state.midiFile = std::string(256, 'm');
  EXPECT_EQ(encodeSaveFile(record), std::nullopt);
  // This leaves 255 bytes, the largest length that one byte can hold.
  record.state.midiFile.pop_back();
  EXPECT_NE(encodeSaveFile(record), std::nullopt);
}

}  // namespace
}  // namespace vex
