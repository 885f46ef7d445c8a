/*
 * Serves images by name from a ring of cached copies, then from files, and falls back to a black
 * picture when both fail. Cache entries are found by the requested name, not the mapped file name.
 */
#include "player/graphics/pictures/image_loader.h"

#include "common/sjis.h"

#include <utility>

namespace vex {

namespace {

bool isCacheSize(int size) { return size == 0 || size == 8 || size == 16 || size == 32 || size == 64; }

}  // namespace

ImageLoader::ImageLoader(GamePath folder, PictureDecoder& decoder) : folder_(std::move(folder)), decoder_(decoder) {}

void ImageLoader::loadImage(std::string_view name, ImageRecord& record) {
  record.setName(name);
  if (const ImageRecord* cached = findInCache(name)) {
    if (record.width() != cached->width() || record.height() != cached->height() || record.bitsPerPixel() != 24) {
      record.create(cached->width(), cached->height(), 24);
    }
    cached->copyTo(record);
    return;
  }
  if (loadFromFiles(name, record)) {
    addToCache(record);
    return;
  }
  record.create(blackWidth, blackHeight, 24);
}

bool ImageLoader::loadFromFiles(std::string_view name, ImageRecord& record) {
  const std::string file = mappedFileName(fileNames_, name);
  const bool loaded = record.load(folder_, file) || record.loadPicture(folder_, decoder_, file);
  // Puts the requested name back after loading by file name, since addToCache() copies it as the
  // key.
  record.setName(name);
  return loaded;
}

// The same name may now mean another file, so every cached copy is dropped.
void ImageLoader::setFileNames(FileNameMap map) {
  fileNames_ = std::move(map);
  for (ImageRecord& slot : cache_) {
    slot.release();
    slot.setName("");
  }
  cacheNext_ = 0;
}

const ImageRecord* ImageLoader::findInCache(std::string_view name) const {
  for (int slot = 0; slot < cacheSize_; ++slot) {
    const ImageRecord& entry = cache_[slot];
    if (!entry.name().empty() && equalsIgnoringAsciiCase(entry.name(), name)) return &entry;
  }
  return nullptr;
}

void ImageLoader::addToCache(const ImageRecord& record) {
  if (cacheSize_ == 0 || record.width() < minCachedWidth || record.height() < minCachedHeight) return;
  ImageRecord& slot = cache_[cacheNext_];
  // The slot stays nameless until its pixels are copied, so a failed create() leaves nothing for
  // findInCache() to match.
  slot.setName("");
  if (!slot.create(record.width(), record.height(), 24)) return;
  record.copyTo(slot);
  slot.setName(record.name());
  cacheNext_ = (cacheNext_ + 1) % cacheSize_;
}

void ImageLoader::setImageCacheSize(int size) {
  // Any size not on the list, such as 10, turns the cache off.
  if (!isCacheSize(size)) size = 0;
  for (int slot = size; slot < cacheCapacity; ++slot) {
    cache_[slot].release();
    cache_[slot].setName("");
  }
  cacheSize_ = size;
  // Keeps the next slot inside the shrunken ring.
  if (cacheNext_ >= size) cacheNext_ = 0;
}

}  // namespace vex
