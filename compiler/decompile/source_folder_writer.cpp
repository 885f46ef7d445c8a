#include "compiler/decompile/source_folder_writer.h"

#include "common/binary_io.h"
#include "common/game_path.h"
#include "common/sjis.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace vex::sclm {
namespace {

namespace fs = std::filesystem;

// The private folder's name inside the output folder; mkdtemp fills in the Xs.
constexpr std::string_view kWorkFolderPattern = ".sclm2-decompiling-XXXXXX";

// The name of a file directly in a folder: one component with a UTF-8 form.
std::optional<std::string> plainFileName(std::string_view sjisName) {
  for (std::size_t i = 0; i < sjisName.size(); i = nextCharacter(sjisName, i)) {
    if (characterLength(sjisName, i) == 1 && (sjisName[i] == '\\' || sjisName[i] == '/')) return std::nullopt;
  }
  if (sjisName.empty() || sjisName == "." || sjisName == ".." || sjisName.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return cp932ToUtf8(sjisName);
}

class FolderWrite {
 public:
  explicit FolderWrite(const fs::path& folder) : folder_(folder) {}
  ~FolderWrite() {
    std::error_code ignored;
    for (const fs::path& moved : moved_) fs::remove(moved, ignored);
    if (!work_.empty()) fs::remove_all(work_, ignored);
  }

  std::string write(const std::vector<SourceFile>& files) {
    std::error_code error;
    fs::create_directories(folder_, error);
    const FolderEntries existing(folder_);
    for (const SourceFile& file : files) {
      if (existing.contains(file.name)) return shown(file) + " already exists; decompile into a new folder";
    }
    std::string pattern = (folder_ / kWorkFolderPattern).string();
    if (!::mkdtemp(pattern.data())) return "cannot write " + shown(files.front());
    work_ = pattern;
    std::vector<std::string> names;
    for (const SourceFile& file : files) {
      const auto name = plainFileName(file.name);
      if (!name || !writeNewFile(work_ / *name, file.bytes)) return "cannot write " + shown(file);
      names.push_back(*name);
    }
    if (!syncFileSystem(work_)) return "cannot write " + shown(files.front());
    for (std::size_t k = 0; k < files.size(); ++k) {
      if (!renameWithoutReplacing(work_ / names[k], folder_ / names[k])) return "cannot write " + shown(files[k]);
      moved_.push_back(folder_ / names[k]);
    }
    syncFolder(folder_);
    moved_.clear();
    return {};
  }

 private:
  std::string shown(const SourceFile& file) const { return (folder_ / cp932ToUtf8Lossy(file.name)).string(); }

  fs::path folder_;
  fs::path work_;                // the private folder, removed at the end in any case
  std::vector<fs::path> moved_;  // the files renamed into place so far, removed again on failure
};

}  // namespace

std::string writeSourceFolder(const std::filesystem::path& folder, const std::vector<SourceFile>& files) {
  if (files.empty()) return {};
  return FolderWrite(folder).write(files);
}

}  // namespace vex::sclm
