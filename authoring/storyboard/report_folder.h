#pragma once

// The folder vexrun --report writes into.  It takes a folder that does not
// exist yet (and makes it), an empty one, or one holding an earlier report,
// told by the marker file every report leaves there; any other folder, such
// as the game's own, holds someone else's files and is refused.  An earlier
// report's pages and index are removed before the new ones are written.
// Every file goes in through a temporary file renamed over its name, so a
// symbolic link of that name is replaced, never followed.

#include <filesystem>
#include <string>
#include <variant>

namespace vex {

class ReportFolder {
 public:
  // The folder ready for a report, or what could not be done, to follow
  // "cannot" (UTF-8): "make the folder DIR".
  static std::variant<ReportFolder, std::string> prepare(const std::filesystem::path& folder);

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit ReportFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path path_;
};

// The marker file's name.
inline constexpr std::string_view kReportMarkerName = ".vexrun-report";

}  // namespace vex
