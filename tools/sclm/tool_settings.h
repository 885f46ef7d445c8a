#pragma once

// razoDize.dat: what the tool window shows, kept between runs.  Text lines
// ended by CR LF: the output base name, the search extension, then one
// listed source name per line in list order.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vex::sclm {

struct ToolSettings {
  static constexpr std::size_t kMaxOutputName = 254;
  static constexpr std::size_t kMaxLine = 255;

  std::string outputName = "script";
  std::string extension = "txt";
  std::vector<std::string> fileNames;

  // The defaults overridden by the lines the file has, each cut to its
  // limit.  nullopt if the file cannot be read.
  static std::optional<ToolSettings> load(const std::filesystem::path& file);
  bool save(const std::filesystem::path& file) const;

  bool operator==(const ToolSettings&) const = default;
};

}  // namespace vex::sclm
