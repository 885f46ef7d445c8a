#pragma once

// vexrun --report: the storyboard of a game, DIR/index.html beside the
// pictures of its pages.  At the top the --check findings, the texts no
// route shows, the overview of scripts, labels and choices, the endings
// (each with the last page that leads to it, pictured, and the routes that
// reach it) and the routes with the captions of their answers; then one
// section per distinct page: its picture, its text, its
// source place, the window title, the picture file it shows, the sounds
// started on it, and the choice it asks with each item linked to where it
// leads, or the pages that follow it.  Plain HTML and CSS: no
// script, nothing from the network, pictures loaded as they scroll into
// view, so that it opens from the file system and stays quick with
// thousands of pages.

#include "authoring/routes/game_scripts.h"
#include "authoring/routes/route_map.h"
#include "authoring/routes/unreached_texts.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vex {

class GameLanguage;

struct StoryboardContents {
  std::string gameName;  // UTF-8, the heading
  const RouteMap& routes;
  const GameScripts& game;
  const std::vector<UnreachedText>& unreached;
  const std::vector<std::string>& findings;  // what --check prints
  std::size_t maxRoutes;
  // The translation the routes were played in, whose window titles and
  // choice captions the pages show; null for the original.
  const GameLanguage* language = nullptr;
};

// Writes DIR/index.html through a temporary file renamed over it; false if
// it cannot be written.
bool writeStoryboard(const std::filesystem::path& folder, const StoryboardContents& contents);

}  // namespace vex
