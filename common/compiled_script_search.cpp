/*
 * Finds a folder's compiled scripts, sorts them by file name and words the message for a folder
 * with several. The message names the front of the list as the one played, so it needs the list in
 * findCompiledScripts's order.
 */
#include "common/compiled_script_search.h"

#include <algorithm>

namespace vex {
namespace {

char asciiLower(char byte) { return (byte >= 'A' && byte <= 'Z') ? char(byte + 32) : byte; }

// Letter case ignored, then the bytes themselves, so that the order is total.
bool comesBefore(const std::string& a, const std::string& b) {
  // 'B' is 0x42 and 'a' is 0x61, so unfolded bytes would put B.asm before a.asm.
  const auto folded = [](char x, char y) { return asciiLower(x) < asciiLower(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
  // Reached when the folded names are equal: A.asm then comes before a.asm.
  return a < b;
}

}  // namespace

std::vector<GamePath::Listing> findCompiledScripts(const GamePath& folder) {
  std::vector<GamePath::Listing> scripts = folder.listFiles("", "*.asm");
  std::sort(scripts.begin(), scripts.end(), [](const GamePath::Listing& a, const GamePath::Listing& b) {
    return comesBefore(a.path.filename().string(), b.path.filename().string());
  });
  return scripts;
}

std::string severalCompiledScriptsNote(const GamePath& folder, const std::vector<GamePath::Listing>& scripts) {
  std::string names;
  for (const GamePath::Listing& script : scripts) {
    if (!names.empty()) names.append(", ");
    names.append(script.path.filename().string());
  }
  std::string note = folder.root().string();
  note.append(" holds ").append(std::to_string(scripts.size())).append(" compiled scripts (").append(names);
  // front() needs an element, so an empty list is reported as "none".
  note.append("); playing ").append(scripts.empty() ? "none" : scripts.front().path.filename().string());
  return note;
}

}  // namespace vex
