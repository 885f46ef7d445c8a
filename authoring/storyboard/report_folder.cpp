/*
 * Readies a folder to receive a report, or says what stopped it. It makes and lists the folder,
 * refuses it if it has entries but no marker, then deletes the earlier report's files and writes
 * the marker. The listing is finished before anything is removed, so a refusal or a failed read
 * deletes nothing.
 */
#include "authoring/storyboard/report_folder.h"

#include "common/binary_io.h"

#include <system_error>
#include <vector>

namespace vex {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarkerText = "A storyboard written by vexrun --report.\n";

bool isRegularFile(const fs::path& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link bearing the marker's name does not count as
  // one.
  return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// A file an earlier report wrote: its index and the pictures of its pages.
bool isReportFile(const std::string& name) {
  if (name == "index.html") return true;
  // From index 5 the first character that is no digit must be the dot of ".png". The length test
  // demands a digit: "page-7.png" has 10 characters, "page-.png" only 9.
  return name.starts_with("page-") && name.ends_with(".png") &&
         name.find_first_not_of("0123456789", 5) == name.size() - 4 && name.size() > 9;
}

}  // namespace

std::variant<ReportFolder, std::string> ReportFolder::prepare(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) return "make the folder " + folder.string();
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  if (error) return "read the folder " + folder.string();
  const fs::path marker = folder / kReportMarkerName;
  if (!entries.empty() && !isRegularFile(marker)) {
    return "write a report into " + folder.string() +
           ": it holds files of its own and no earlier report; give --report an empty or new folder";
  }
  for (const fs::path& entry : entries) {
    if (isReportFile(entry.filename().string())) fs::remove(entry, error);
    if (error) return "remove the earlier report's " + entry.string();
  }
  const std::span marked(reinterpret_cast<const std::uint8_t*>(kMarkerText.data()), kMarkerText.size());
  if (!writeFileAtomically(marker, marked)) return "write " + marker.string();
  return ReportFolder(folder);
}

}  // namespace vex
