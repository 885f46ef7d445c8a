#pragma once

// Little-endian numbers on byte spans and whole-file reads and writes.
// Readers fail instead of reading past a buffer; the atomic writer never
// leaves a half-written file behind.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vex {

// nullopt when the number does not lie wholly inside `bytes`.
std::optional<std::uint16_t> getU16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::optional<std::uint32_t> getU32(std::span<const std::uint8_t> bytes, std::size_t offset);
// False, and nothing written, when the number does not fit at `offset`.
bool putU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value);
bool putU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value);
void appendU16(std::vector<std::uint8_t>& bytes, std::uint16_t value);
void appendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value);

// Both readers read regular files only (a link is followed): a FIFO, a
// device or a folder is refused at once, without waiting on the open.
// The whole file; nullopt if it cannot be read or is larger than maxSize.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t maxSize);
// Up to `length` bytes from `offset`; fewer when the file ends first (none at
// all when it ends before `offset`).  nullopt only if the file cannot be read.
std::optional<std::vector<std::uint8_t>> readFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                                       std::size_t length);
// Writes a temporary file beside `path`, flushes it to disk and renames it
// over `path`.  Any failure returns false and leaves an existing file as it
// was.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Creates `path`, which must not exist yet (nor be a link), and writes it.
// False on any failure; a file that could not be written whole is removed
// again.  Nothing is flushed: a writer of many files flushes them all at
// once with syncFileSystem.
bool writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Flushes everything written to the file system that holds `path` to disk.
bool syncFileSystem(const std::filesystem::path& path);
// Renames `from` to `to` unless `to` exists; false when it does or the
// rename fails.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// Flushes a folder's entries (the names renamed into it) to disk.
void syncFolder(const std::filesystem::path& folder);
// Told the path of every file writeFileAtomically has written, once it is in
// place: where the files must also be kept elsewhere (a web page keeps them
// in the browser's storage).  None by default; null removes it.
using AtomicWriteObserver = void (*)(const std::filesystem::path& path);
void setAtomicWriteObserver(AtomicWriteObserver observer);
// Lets a write past the process's file-size limit (ulimit -f) fail with
// EFBIG, which writeFileAtomically reports as a failure, instead of the
// SIGXFSZ signal ending the process.  Programs that save call it at start.
void ignoreFileSizeLimitSignal();
// The temporary file of writing "NAME" is ".NAME.XXXXXX", six letters or
// digits at the end; a process killed while writing leaves it behind.  The
// name of the file such a temporary was to replace; nullopt for any other
// name.
std::optional<std::string_view> atomicWriteTarget(std::string_view fileName);

}  // namespace vex
