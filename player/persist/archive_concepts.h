#pragma once

// What the fields of a file record and the records themselves may be.

#include <concepts>
#include <type_traits>

namespace vex {

// A number a file stores in exactly sizeof(T) little-endian bytes.
template <class T>
concept FixedWidthInteger = std::integral<T> && !std::same_as<T, bool>;

// An enumeration stored as its underlying number.
template <class T>
concept StoredEnum = std::is_enum_v<T> && FixedWidthInteger<std::underlying_type_t<T>>;

// A record type, or the same type const: one serialize function serves the
// reader (which fills a record) and the writer (which takes a const one).
template <class R, class Record>
concept RecordOf = std::same_as<std::remove_const_t<R>, Record>;

}  // namespace vex
