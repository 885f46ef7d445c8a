#pragma once

// How vexrun --routes tells what it found: a line per route, a summary and
// the texts no route shows, or the same as one JSON document.

#include "authoring/routes/game_scripts.h"
#include "authoring/routes/route_map.h"
#include "authoring/routes/unreached_texts.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace vex {

// "end at start.txt:12", "fatal box "スクリプトエラー" at start.txt:5",
// "loop at start.txt:3", "stall at start.txt:9" (UTF-8).
std::string describeEnding(const RouteEnding& ending, const GameScripts& game);
// "6 routes, 2 endings".
std::string routeSummary(const RouteMap& routes);
// `never shown: start.txt:20 "text"`.
std::string describeUnreached(const UnreachedText& text, const GameScripts& game);
// "stopped at N routes (--max-routes): more routes remain".
std::string capNote(std::size_t maxRoutes);

void printRoutes(const RouteMap& routes, const GameScripts& game, const std::vector<UnreachedText>& unreached,
                 std::size_t maxRoutes, std::FILE* out);
void printRoutesJson(const RouteMap& routes, const GameScripts& game, const std::vector<UnreachedText>& unreached,
                     std::size_t maxRoutes, std::FILE* out);

}  // namespace vex
