/*
 * Reads and writes whole files and ranges through POSIX descriptors, and little-endian numbers in
 * byte buffers. Failures come back as false or an empty optional, never as a partial result passed
 * off as whole. Reads go through openRegularFile and readUpTo, writes through writeAll, and
 * FileDescriptor closes on every way out. An atomic write fills a temporary file beside the
 * target, syncs it, renames it over the target and then syncs the folder; atomicWriteTarget
 * recognises the names of such temporary files.
 */
#include "common/binary_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vex {
namespace {

constexpr std::string_view kTemporaryPrefix = ".";
// mkostemp replaces the six Xs with letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// One observer for the whole process; null means nobody is told.
AtomicWriteObserver atomicWriteObserver = nullptr;

// Subtracting after the first test avoids the overflow that offset + width could have. With 4
// bytes, offset 3 and width 2, only 1 byte remains and the answer is false.
bool fits(std::size_t bufferSize, std::size_t offset, std::size_t width) {
  return offset <= bufferSize && bufferSize - offset >= width;
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded.
  bool close() {
    const int fd = fd_;
    // Forgets the number first, so the destructor cannot close it a second time, when it may
    // already belong to another file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes, so the rest is offered again. An interrupted call is
    // repeated; a result of zero counts as failure, or the loop might never end.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads until `bytes` is full or the file ends; returns the count read.
std::optional<std::size_t> readUpTo(int fd, std::span<std::uint8_t> bytes) {
  std::size_t total = 0;
  while (total < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + total, bytes.size() - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}

// A descriptor for reading a regular file, or -1.  O_NONBLOCK keeps the open
// itself from waiting (a FIFO without a writer, a device); anything but a
// regular file is then refused, so no read can wait either.
int openRegularFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  // Asks about the open descriptor rather than the path, so the file checked is the one that will
  // be read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The mode a replacement file gets: the old file's, else rw-r--r--.
mode_t replacementMode(const std::filesystem::path& path) {
  struct stat status {};
  // Keeps the permission bits and drops the file type, which st_mode also holds.
  if (::stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  return 0644;
}

}  // namespace

void syncFolder(const std::filesystem::path& folder) {
  // Makes a rename in the folder last through a crash. Errors are ignored, as there is no result
  // to report them in.
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

bool writeNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // O_EXCL fails on any existing name, so the unlink below can only remove a file created here.
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.get() < 0) return false;
  const bool written = writeAll(fd.get(), bytes);
  // close stands first so that it runs even after a failed write; it can also report a write error
  // that came late.
  if (!fd.close() || !written) {
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

bool syncFileSystem(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  return fd.get() >= 0 && ::syncfs(fd.get()) == 0;
}

bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two errors mean the flag is unsupported. Any other, such as an existing target, is
  // the final answer.
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system or C library without the flag: a second link refuses an
  // existing name too.
  return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

std::optional<std::uint16_t> getU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (!fits(bytes.size(), offset, 2)) return std::nullopt;
  // Low byte first: the bytes 34 12 (hex) give 0x1234.
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::optional<std::uint32_t> getU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (!fits(bytes.size(), offset, 4)) return std::nullopt;
  // Each byte is widened to unsigned before the shift; as a plain int, a high byte moved by 24
  // could run into the sign bit.
  return std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8 | std::uint32_t{bytes[offset + 2]} << 16 |
         std::uint32_t{bytes[offset + 3]} << 24;
}

bool putU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  if (!fits(bytes.size(), offset, 2)) return false;
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
  return true;
}

bool putU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
  if (!fits(bytes.size(), offset, 4)) return false;
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return true;
}

void appendU16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t maxSize) {
  FileDescriptor fd(openRegularFile(path));
  if (fd.get() < 0) return std::nullopt;
  // One byte more than allowed tells an oversized file from one of exactly
  // maxSize bytes without trusting a size taken before the read.
  constexpr std::size_t kChunk = 64 * 1024;
  std::vector<std::uint8_t> bytes;
  std::size_t total = 0;
  while (true) {
    // total never exceeds maxSize here, so this cannot wrap. With maxSize 10 the buffer gets 11
    // bytes: a file of 10 leaves one unfilled and is accepted, one of 11 fills it and is refused.
    const std::size_t room = maxSize - total;
    bytes.resize(total + (room < kChunk ? room + 1 : kChunk));
    const auto got = readUpTo(fd.get(), std::span(bytes).subspan(total));
    if (!got) return std::nullopt;
    total += *got;
    if (total > maxSize) return std::nullopt;
    // A buffer not filled means the file has ended.
    if (total < bytes.size()) break;
  }
  bytes.resize(total);
  return bytes;
}

std::optional<std::vector<std::uint8_t>> readFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                                       std::size_t length) {
  FileDescriptor fd(openRegularFile(path));
  if (fd.get() < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return std::nullopt;
  const auto fileSize = static_cast<std::uint64_t>(status.st_size);
  // Starting at or past the end is no error: the result is an empty vector, not nullopt.
  if (offset >= fileSize) return std::vector<std::uint8_t>{};
  // Cut to what the file holds, so a huge length allocates no more than that: 100 bytes, offset 90
  // and length 50 give 10.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::uint64_t>(length, fileSize - offset)));
  if (::lseek(fd.get(), static_cast<off_t>(offset), SEEK_SET) < 0) return std::nullopt;
  const auto got = readUpTo(fd.get(), bytes);
  if (!got) return std::nullopt;
  // The file may have shrunk since its size was taken.
  bytes.resize(*got);
  return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // The temporary file lies in the target's own folder because rename cannot cross file systems.
  // For save.dat it is named like .save.dat.a1B2c3.
  std::string temporary = folder.string();
  temporary += '/';
  temporary += kTemporaryPrefix;
  temporary += path.filename().string();
  temporary += kTemporarySuffix;
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.get() < 0) return false;
  // The data must be on disk before the rename, or a crash could leave the target's name on an
  // incomplete file. mkostemp creates the file for its owner alone, hence the fchmod.
  const bool written =
      writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && ::fchmod(fd.get(), replacementMode(path)) == 0;
  if (!fd.close() || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  // Reached only once the new file is in place under its final name.
  if (atomicWriteObserver) atomicWriteObserver(path);
  return true;
}

void setAtomicWriteObserver(AtomicWriteObserver observer) { atomicWriteObserver = observer; }

// A write past the size limit then fails with an error, which writeAll reports, instead of ending
// the process.
void ignoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// The reverse of the naming in writeFileAtomically: .save.dat.a1B2c3 gives save.dat. Only the form
// of the name is checked. The result points into fileName and is valid no longer than that text.
std::optional<std::string_view> atomicWriteTarget(std::string_view fileName) {
  // Prefix and suffix take 8 characters, so a name needs at least 9 to leave a target that is not
  // empty.
  if (fileName.size() <= kTemporaryPrefix.size() + kTemporarySuffix.size()) return std::nullopt;
  if (!fileName.starts_with(kTemporaryPrefix)) return std::nullopt;
  const std::string_view suffix = fileName.substr(fileName.size() - kTemporarySuffix.size());
  const auto isLetterOrDigit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  if (suffix.front() != '.' || !std::all_of(suffix.begin() + 1, suffix.end(), isLetterOrDigit)) return std::nullopt;
  return fileName.substr(kTemporaryPrefix.size(), fileName.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
}

}  // namespace vex
