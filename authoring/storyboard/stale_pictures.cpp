/*
 * Finds the pictures an earlier storyboard shows by searching its index.html, and deletes those
 * that a new set of routes no longer uses. storyboardPictures has to run before the new index.html
 * replaces the old one, since that page is its only record.
 */
#include "authoring/storyboard/stale_pictures.h"

#include "common/binary_io.h"

#include <regex>

namespace vex {
namespace {

// The largest storyboard read back; one of thousands of pages stays far below.
constexpr std::size_t kMaxStoryboardSize = std::size_t{1} << 28;

bool isStoryboardPictureName(const std::string& name) {
  // The whole name must match, and numbers have no leading zero: "page-10.png" passes,
  // "page-01.png" does not.
  static const std::regex pictureName(R"(page-[1-9][0-9]*\.png|title\.png)");
  return std::regex_match(name, pictureName);
}

}  // namespace

std::set<std::string> storyboardPictures(const std::filesystem::path& folder) {
  std::set<std::string> pictures;
  const auto file = readWholeFile(folder / "index.html", kMaxStoryboardSize);
  if (!file) return pictures;
  const std::string html(file->begin(), file->end());
  // An index.html without a storyboard's title yields no names, so nothing gets removed on its
  // account.
  if (html.find("<title>Storyboard: ") == std::string::npos) return pictures;
  static const std::regex image(R"re(<img (?:class="[a-z]+" )?src="([^"/]+)")re");
  for (auto match = std::sregex_iterator(html.begin(), html.end(), image); match != std::sregex_iterator(); ++match) {
    if (isStoryboardPictureName((*match)[1])) pictures.insert((*match)[1]);
  }
  return pictures;
}

void removeStalePictures(const std::filesystem::path& folder, const std::set<std::string>& earlier,
                         const RouteMap& routes) {
  std::set<std::string> shown{routes.titlePicture};
  for (const RoutePage& page : routes.pages) shown.insert(page.picture);
  for (const std::string& name : earlier) {
    std::error_code ignored;
    // A picture that cannot be removed is passed over, and the rest are still tried.
    if (!shown.contains(name)) std::filesystem::remove(folder / name, ignored);
  }
}

}  // namespace vex
