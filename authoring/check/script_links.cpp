/*
 * Treats the scripts as a graph whose edges are their load_script commands, and finds those that
 * cannot be reached from index 0. Each script's loads must be given through add() before
 * problems() is asked, since a load left out makes its target look unreached.
 */
#include "authoring/check/script_links.h"

#include <algorithm>

namespace vex {
namespace {

bool all(const std::vector<bool>& reached) {
  return std::ranges::all_of(reached, [](bool r) { return r; });
}

}  // namespace

ScriptLinks::ScriptLinks(const CompiledScriptHeader& header)
    : entries_(header.entries()), header_(header), loads_(entries_.size()) {}

void ScriptLinks::add(std::size_t index, std::span<const std::string> scriptsLoaded) {
  for (const std::string& name : scriptsLoaded) {
    // A name the header does not know adds no edge.
    if (const auto loaded = indexOf(name)) loads_[index].push_back(*loaded);
  }
}

// As the player finds the script a load_script names.
std::optional<std::size_t> ScriptLinks::indexOf(std::string_view name) const {
  const auto entry = header_.findByName(name);
  if (!entry) return std::nullopt;
  // The offset identifies the entry, turning the header's answer into an index in link order.
  const auto found = std::ranges::find(entries_, entry->offset, &DirectoryEntry::offset);
  return std::size_t(found - entries_.begin());
}

std::vector<bool> ScriptLinks::reachedFrom(std::size_t start) const {
  std::vector<bool> reached(loads_.size(), false);
  std::vector<std::size_t> toVisit{start};
  reached[start] = true;
  while (!toVisit.empty()) {
    const std::size_t script = toVisit.back();
    toVisit.pop_back();
    for (const std::size_t next : loads_[script]) {
      if (reached[next]) continue;
      // Marking before the visit puts each script on the list once, so scripts that load each
      // other do not loop forever.
      reached[next] = true;
      toVisit.push_back(next);
    }
  }
  return reached;
}

std::vector<std::string> ScriptLinks::problems(std::span<const std::string> names) const {
  if (loads_.empty()) return {};
  const std::vector<bool> reached = reachedFrom(0);
  if (all(reached)) return {};
  std::string linkFirst;
  for (std::size_t script = 1; script < loads_.size(); ++script) {
    // Say script 0 loads nothing and script 1 loads 0 and 2: only script 1 reaches all three, so
    // it is the one to link first.
    if (!all(reachedFrom(script))) continue;
    linkFirst = "; link " + names[script] + " first";
    break;
  }
  std::vector<std::string> problems;
  for (std::size_t script = 1; script < loads_.size(); ++script) {
    if (reached[script]) continue;
    problems.push_back(names[script] + ": the game starts at " + names[0] +
                       ", the first script linked, and no load_script leads from there to this script" + linkFirst);
  }
  return problems;
}

}  // namespace vex
