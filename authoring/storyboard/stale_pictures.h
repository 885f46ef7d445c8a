#pragma once

// A report folder written again keeps no picture of the earlier storyboard
// that the new one does not show.  Only what the earlier storyboard showed
// goes, and only the names a storyboard gives its pictures ("page-N.png",
// "title.png"): anything else in the folder is the author's.

#include "authoring/routes/route_map.h"

#include <filesystem>
#include <set>
#include <string>

namespace vex {

// The pictures the storyboard in `folder` shows, read from its index.html;
// none when there is no storyboard there.
std::set<std::string> storyboardPictures(const std::filesystem::path& folder);

// Removes those of `earlier` that `routes` does not show.
void removeStalePictures(const std::filesystem::path& folder, const std::set<std::string>& earlier,
                         const RouteMap& routes);

}  // namespace vex
