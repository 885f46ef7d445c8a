/*
 * Lays out a save file in a single serialize function for both directions; reordering its lines
 * changes the format. With four empty texts a file takes 32 bytes, the fewest that decode.
 */
#include "player/persist/save_record.h"

#include "player/persist/record_codec.h"

namespace vex {

template <class Archive, RecordOf<SaveRecord> R>
void serialize(Archive& archive, R& record) {
  // Deduced as const when writing and mutable when reading, so one body serves both.
  auto& state = record.state;
  archive.text8(state.title);
  archive.field(state.scriptIndex);
  archive.field(state.position);
  archive.field(state.unitCounter);
  archive.text8(state.loadedPicture);
  archive.text8(state.shownPicture);
  archive.text8(state.midiFile);
  archive.field(state.cdTrack);
  archive.field(record.scriptTime);
}

std::optional<std::vector<std::uint8_t>> encodeSaveFile(const SaveRecord& record) { return encodeRecord(record); }

std::optional<SaveRecord> decodeSaveFile(std::span<const std::uint8_t> bytes) {
  return decodeRecord<SaveRecord>(bytes);
}

}  // namespace vex
