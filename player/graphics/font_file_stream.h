#pragma once

// A font file as FreeType reads it: through pread, a few bytes at a time,
// rather than mapped whole as FT_New_Face maps it. FreeType then copies the
// tables it keeps and reads each glyph's outline when it renders it, so a
// face costs the memory of what it uses. A mapped file costs more: each
// glyph read faults in the pages around it as well (64 KB each time), and
// all of them count as the player's own memory.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace vex {

class FontFileStream {
 public:
  // Null when the file cannot be opened.
  static std::unique_ptr<FontFileStream> open(const std::string& path);

  FontFileStream(const FontFileStream&) = delete;
  FontFileStream& operator=(const FontFileStream&) = delete;
  ~FontFileStream();

  // Opens a face from the stream, which must outlive the face.
  FT_Error openFace(FT_Library library, FT_Long index, FT_Face* face);

 private:
  explicit FontFileStream(int descriptor, unsigned long size);

  static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count);
  static void close(FT_Stream) {}

  FT_StreamRec stream_{};
  int descriptor_;
};

}  // namespace vex
