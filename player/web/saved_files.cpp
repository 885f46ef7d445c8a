/*
 * Copies files between the game folder and a store, with their modification times. restore()
 * brings the store's tree into the game folder; keep() takes one written file the other way, then
 * has the page write the store through. keepEveryAtomicWrite() ties keep() to the process's atomic
 * writes.
 */
#include "player/web/saved_files.h"

#include "common/binary_io.h"

#include <emscripten.h>

#include <cstdio>
#include <system_error>

namespace vex {

namespace {

// The observer captures nothing and finds its object here, so that object must outlive the atomic
// writes.
const SavedFiles* observed = nullptr;

void copyWithTime(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::create_directories(to.parent_path(), error);
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  if (!error) std::filesystem::last_write_time(to, std::filesystem::last_write_time(from, error), error);
  if (error) std::fprintf(stderr, "vex091: cannot keep %s: %s\n", to.c_str(), error.message().c_str());
}

}  // namespace

SavedFiles::SavedFiles(std::filesystem::path gameFolder, std::filesystem::path store)
    : gameFolder_(std::move(gameFolder)), store_(std::move(store)) {}

void SavedFiles::restore() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(store_, error)) {
    if (!entry.is_regular_file(error)) continue;
    copyWithTime(entry.path(), gameFolder_ / entry.path().lexically_relative(store_));
  }
}

void SavedFiles::keep(const std::filesystem::path& written) const {
  std::error_code error;
  // A file outside the folder yields a path starting with `..` and is not kept: /tmp/x against
  // /game gives ../tmp/x.
  const std::filesystem::path relative =
      std::filesystem::weakly_canonical(written, error).lexically_relative(gameFolder_);
  if (error || relative.empty() || *relative.begin() == "..") return;
  copyWithTime(gameFolder_ / relative, store_ / relative);
  EM_ASM({ Module.vexWriteThrough(); });
}

void SavedFiles::keepEveryAtomicWrite() const {
  observed = this;
  setAtomicWriteObserver([](const std::filesystem::path& written) { observed->keep(written); });
}

}  // namespace vex
