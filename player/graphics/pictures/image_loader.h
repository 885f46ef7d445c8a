#pragma once

#include "common/game_path.h"
#include "player/platform/file_name_map.h"
#include "player/graphics/pictures/image_record.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vex {

class PictureDecoder;

// Turns a picture name into pixels: from the cache of recently loaded
// pictures, else from the game folder's image archives or loose files with
// the player's own readers, else through the system's picture decoder, and
// as a last resort a black picture of the display size. Never fails visibly.
//
// The cache replaces its oldest entry first; a hit does not refresh an
// entry. Pictures smaller than 320 x 240 are never cached.
class ImageLoader {
 public:
  static constexpr int cacheCapacity = 64;
  static constexpr std::int32_t blackWidth = 640;
  static constexpr std::int32_t blackHeight = 480;
  static constexpr std::int32_t minCachedWidth = 320;
  static constexpr std::int32_t minCachedHeight = 240;

  ImageLoader(GamePath folder, PictureDecoder& decoder);

  // Fills the record with the named picture and gives it that name.
  void loadImage(std::string_view name, ImageRecord& record);

  // Where the named pictures are read from; the records keep the names
  // asked for.  Empties the cache, which holds the pictures of the old map.
  void setFileNames(FileNameMap map);

  // 0, 8, 16, 32 or 64 slots; any other value means 0. Slots beyond the new
  // size are emptied.
  void setImageCacheSize(int size);
  int imageCacheSize() const { return cacheSize_; }
  int imageCacheNext() const { return cacheNext_; }
  const ImageRecord& cacheSlot(int slot) const { return cache_[slot]; }

 private:
  bool loadFromFiles(std::string_view name, ImageRecord& record);
  const ImageRecord* findInCache(std::string_view name) const;
  void addToCache(const ImageRecord& record);

  GamePath folder_;
  FileNameMap fileNames_;
  PictureDecoder& decoder_;
  std::array<ImageRecord, cacheCapacity> cache_;
  int cacheSize_ = 0;
  int cacheNext_ = 0;
};

}  // namespace vex
