#pragma once

// Which scripts of a compiled script the game can reach: it starts at the
// first one linked and goes on to others only through load_script.  A
// script nothing leads to is told, with the script to link first when one
// reaches them all (the sources were named to the compiler in the wrong
// order).

#include "common/compiled_script.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace vex {

class ScriptLinks {
 public:
  explicit ScriptLinks(const CompiledScriptHeader& header);

  // The names the load_script commands of script `index` give.
  void add(std::size_t index, std::span<const std::string> scriptsLoaded);
  // One problem for each script the first never leads to; `names` name the
  // scripts in messages (UTF-8), in link order.
  std::vector<std::string> problems(std::span<const std::string> names) const;

 private:
  std::vector<bool> reachedFrom(std::size_t start) const;
  std::optional<std::size_t> indexOf(std::string_view name) const;

  std::vector<DirectoryEntry> entries_;
  const CompiledScriptHeader& header_;
  std::vector<std::vector<std::size_t>> loads_;  // by script index
};

}  // namespace vex
