#pragma once

// Every file the player writes is a record with one serialize function,
//
//   template <class Archive, RecordOf<Record> R>
//   void serialize(Archive& archive, R& record);
//
// that names its fields in file order through the archive; ByteReader fills
// a record with it, ByteWriter writes one.  A format carries its version in
// its magic, so a file of another version is refused as a whole; a new
// version gets a new magic and the serialize function reads each version's
// fields.  Each format's file offers its own encode and decode on top of
// these; the encoded bytes go to disk only through writeFileAtomically, so a
// failed or interrupted write leaves the old file as it was.

#include "player/persist/byte_reader.h"
#include "player/persist/byte_writer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vex {

template <class Record>
std::optional<std::vector<std::uint8_t>> encodeRecord(const Record& record) {
  ByteWriter writer;
  serialize(writer, record);
  if (!writer.ok()) return std::nullopt;
  return std::move(writer).takeBytes();
}

// The record in `bytes`, its fields read over `record`; nullopt if the bytes
// end before the record does or its magic differs.  Bytes after the record
// are left alone.
template <class Record>
std::optional<Record> decodeRecord(std::span<const std::uint8_t> bytes, Record record = {}) {
  ByteReader reader(bytes);
  serialize(reader, record);
  if (!reader.ok()) return std::nullopt;
  return record;
}

}  // namespace vex
