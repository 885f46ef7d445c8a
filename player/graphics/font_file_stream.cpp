/*
 * Feeds a font file to FreeType on demand. The object owns the descriptor and the stream record
 * that openFace hands over; FreeType keeps a pointer to that record, so the object must stay in
 * place until the face is closed.
 */
#include "player/graphics/font_file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

std::unique_ptr<FontFileStream> FontFileStream::open(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  // The opened descriptor is checked, not the path, and anything but a regular file is refused:
  // the stream needs a fixed size and reads at arbitrary offsets.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return nullptr;
  }
  return std::unique_ptr<FontFileStream>(new FontFileStream(descriptor, (unsigned long)status.st_size));
}

FontFileStream::FontFileStream(int descriptor, unsigned long size) : descriptor_(descriptor) {
  stream_.size = size;
  stream_.descriptor.pointer = this;
  stream_.read = &FontFileStream::read;
  // This callback does nothing, because the destructor closes the descriptor; FreeType closing the
  // stream as well would close it twice.
  stream_.close = &FontFileStream::close;
}

FontFileStream::~FontFileStream() { ::close(descriptor_); }

FT_Error FontFileStream::openFace(FT_Library library, FT_Long index, FT_Face* face) {
  FT_Open_Args arguments{};
  arguments.flags = FT_OPEN_STREAM;
  arguments.stream = &stream_;
  return FT_Open_Face(library, &arguments, index, face);
}

// FreeType's read callback; a count of 0 asks only whether the offset can
// be reached, and answers 0 for yes.
unsigned long FontFileStream::read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const auto* self = static_cast<const FontFileStream*>(stream->descriptor.pointer);
  unsigned long done = 0;
  while (done < count) {
    const ssize_t got = pread(self->descriptor_, buffer + done, count - done, off_t(offset + done));
    // A short read is continued from where it stopped. End of file or an error ends the loop, and
    // the short count tells FreeType that the read failed.
    if (got <= 0) break;
    done += (unsigned long)got;
  }
  return done;
}

}  // namespace vex
