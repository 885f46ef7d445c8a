/*
 * Splits the name after its last slash or backslash, searches that folder's files in lower case,
 * and joins the folder as written to the file's name in its real letter case.
 */
#include "authoring/check/file_name_suggestion.h"

#include "authoring/check/word_suggestion.h"

#include <algorithm>
#include <vector>

namespace vex {

std::optional<std::string> suggestFileName(const GamePath& folder, std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/");
  const std::string_view folderPart = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
  const std::vector<GamePath::Listing> files = folder.listFiles(folderPart, "*");
  std::vector<std::string> lowerNames;
  for (const GamePath::Listing& file : files) lowerNames.push_back(asciiLowerCase(file.sjisName));
  const auto nearest = suggestWord(asciiLowerCase(name.substr(folderPart.size())), lowerNames);
  if (!nearest) return std::nullopt;
  // lowerNames and files share their order, so the position leads back to the original name. Of
  // names differing only in case, the first is taken.
  const auto index = std::size_t(std::ranges::find(lowerNames, *nearest) - lowerNames.begin());
  return std::string(folderPart) + files[index].sjisName;
}

}  // namespace vex
