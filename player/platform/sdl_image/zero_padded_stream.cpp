/*
 * Lets SDL read a span of bytes through callbacks that fill whatever a read asks for past the end
 * with zeros. The constructor puts static functions and a pointer to the object into an SDL_RWops,
 * and owner leads the callbacks back to that object. Reads and seeks share position_, which stays
 * between 0 and the span's size. The bytes are not copied, so they must outlive the stream.
 */
#include "player/platform/sdl_image/zero_padded_stream.h"

#include <algorithm>
#include <cstring>

namespace vex {

namespace {

ZeroPaddedStream& owner(SDL_RWops* stream) { return *static_cast<ZeroPaddedStream*>(stream->hidden.unknown.data1); }

}  // namespace

ZeroPaddedStream::ZeroPaddedStream(std::span<const std::uint8_t> bytes) : bytes_(bytes), stream_(SDL_AllocRW()) {
  if (!stream_) return;
  stream_->type = SDL_RWOPS_UNKNOWN;
  stream_->size = &ZeroPaddedStream::size;
  stream_->seek = &ZeroPaddedStream::seek;
  stream_->read = &ZeroPaddedStream::read;
  stream_->write = nullptr;
  stream_->close = &ZeroPaddedStream::close;
  stream_->hidden.unknown.data1 = this;
}

ZeroPaddedStream::~ZeroPaddedStream() {
  if (stream_) SDL_FreeRW(stream_);
}

size_t ZeroPaddedStream::read(SDL_RWops* stream, void* destination, size_t size, size_t count) {
  ZeroPaddedStream& self = owner(stream);
  // Tested by division, as size * count could wrap round and hide a huge request.
  if (size == 0 || count > SIZE_MAX / size) return 0;
  const std::size_t wanted = size * count;
  const std::size_t available = self.bytes_.size() - std::min(self.position_, self.bytes_.size());
  const std::size_t copied = std::min(wanted, available);
  auto* target = static_cast<std::uint8_t*>(destination);
  if (copied > 0) std::memcpy(target, self.bytes_.data() + self.position_, copied);
  std::memset(target + copied, 0, wanted - copied);
  self.position_ += copied;
  // Counts whole items only, though a partial one moves the position too: with 10 bytes left, 3
  // items of 4 copy 10 bytes, add 2 zeros and return 2.
  return copied / size;
}

// As SDL's own memory streams do, a seek lands inside the bytes or at an end.
Sint64 ZeroPaddedStream::seek(SDL_RWops* stream, Sint64 offset, int whence) {
  ZeroPaddedStream& self = owner(stream);
  const auto end = Sint64(self.bytes_.size());
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = Sint64(self.position_);
  if (whence == RW_SEEK_END) base = end;
  if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END) return SDL_SetError("unknown seek");
  const Sint64 target = offset < -base ? 0 : std::min(base + offset, end);
  self.position_ = std::size_t(target);
  return target;
}

Sint64 ZeroPaddedStream::size(SDL_RWops* stream) { return Sint64(owner(stream).bytes_.size()); }

// The stream belongs to its ZeroPaddedStream, which frees it.
int ZeroPaddedStream::close(SDL_RWops*) { return 0; }

}  // namespace vex
