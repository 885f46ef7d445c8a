#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace vex {

// An SDL stream over bytes in memory that reads zeros past their end, while
// still reporting the short read. Some decoders ignore a short read and go
// on parsing whatever their buffer held before, for ever: SDL2_image's PNG
// reader repeats the chunk that a file cut short ends in, endlessly. Zeros
// make the next header of every format invalid instead.
class ZeroPaddedStream {
 public:
  explicit ZeroPaddedStream(std::span<const std::uint8_t> bytes);
  ZeroPaddedStream(const ZeroPaddedStream&) = delete;
  ZeroPaddedStream& operator=(const ZeroPaddedStream&) = delete;
  ~ZeroPaddedStream();

  // Null when SDL could not make the stream. Owned by this object.
  SDL_RWops* get() const { return stream_; }

 private:
  static size_t read(SDL_RWops* stream, void* destination, size_t size, size_t count);
  static Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence);
  static Sint64 size(SDL_RWops* stream);
  static int close(SDL_RWops* stream);

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  SDL_RWops* stream_ = nullptr;
};

}  // namespace vex
