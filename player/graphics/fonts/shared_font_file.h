#pragma once

// A font file opened once as a FreeType face, which the FontFaces of all its
// sizes share, each with its own FT_Size.
//
// FreeType reads the file through pread, a few bytes at a time, rather than
// mapped whole as FT_New_Face maps it: it copies the tables it keeps and
// reads each glyph's outline when it renders it, so the face costs the
// memory of what it uses. A mapped file costs more: each glyph read faults
// in the pages around it as well (64 KB each time), and all of them count as
// the player's own memory.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace vex {

class SharedFontFile {
 public:
  // Null when the file cannot be opened or holds no face at that index.
  static std::shared_ptr<SharedFontFile> open(FT_Library library, const std::string& path, FT_Long index);

  SharedFontFile(const SharedFontFile&) = delete;
  SharedFontFile& operator=(const SharedFontFile&) = delete;
  ~SharedFontFile();

  FT_Face face() const { return face_; }

 private:
  SharedFontFile(int descriptor, unsigned long size);

  static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count);
  static void close(FT_Stream) {}

  FT_StreamRec stream_{};
  int descriptor_;
  FT_Face face_ = nullptr;
};

}  // namespace vex
