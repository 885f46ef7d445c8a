/*
 * Serves FreeType a font file through a descriptor held open as long as the face. open builds the
 * owning object first and hands FreeType the stream inside it; the stream's pointer leads read
 * back to the object and its descriptor. FreeType's close callback does nothing, so the descriptor
 * belongs to the destructor alone.
 */
#include "player/graphics/fonts/shared_font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

std::shared_ptr<SharedFontFile> SharedFontFile::open(FT_Library library, const std::string& path, FT_Long index) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return nullptr;
  }
  std::shared_ptr<SharedFontFile> file(new SharedFontFile(descriptor, (unsigned long)status.st_size));
  FT_Open_Args arguments{};
  arguments.flags = FT_OPEN_STREAM;
  arguments.stream = &file->stream_;
  // On failure the shared pointer is dropped here; with face_ still null the destructor just
  // closes the descriptor.
  if (FT_Open_Face(library, &arguments, index, &file->face_) != 0) return nullptr;
  return file;
}

SharedFontFile::SharedFontFile(int descriptor, unsigned long size) : descriptor_(descriptor) {
  stream_.size = size;
  stream_.descriptor.pointer = this;
  stream_.read = &SharedFontFile::read;
  stream_.close = &SharedFontFile::close;
}

SharedFontFile::~SharedFontFile() {
  // The face goes before the descriptor, since FreeType may use the stream until FT_Done_Face
  // returns.
  if (face_) FT_Done_Face(face_);
  ::close(descriptor_);
}

// FreeType's read callback; a count of 0 asks only whether the offset can
// be reached, and answers 0 for yes.
unsigned long SharedFontFile::read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const auto* self = static_cast<const SharedFontFile*>(stream->descriptor.pointer);
  unsigned long done = 0;
  // pread may deliver fewer bytes than asked, so the loop resumes after what arrived; end of file
  // or an error leaves a short count.
  while (done < count) {
    const ssize_t got = pread(self->descriptor_, buffer + done, count - done, off_t(offset + done));
    if (got <= 0) break;
    done += (unsigned long)got;
  }
  return done;
}

}  // namespace vex
