#include "common/script_name_index.h"

#include "common/sjis.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace vex {
namespace {

// A name on the walk down the sorted names: every name below it on the
// stack begins it.
struct OpenName {
  std::uint32_t position;
  std::uint32_t earliestBeginning;  // the earliest position of the names below
  std::uint32_t earliestContinuing;  // the earliest of itself and the names it begins
};

}  // namespace

std::vector<std::uint32_t> firstMatchingNames(std::span<const std::string_view> names) {
  std::vector<std::string> keys(names.size());
  std::vector<std::uint32_t> order;
  for (std::uint32_t k = 0; k < names.size(); ++k) {
    if (names[k].empty()) continue;
    keys[k] = foldAsciiCase(names[k]);
    order.push_back(k);
  }
  // Folded, a name matches another over the shorter length when one begins
  // the other; sorted, the names a name begins follow it as one block.
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return keys[a] != keys[b] ? keys[a] < keys[b] : a < b;
  });

  std::vector<std::uint32_t> result(names.size(), kNoMatchingName);
  std::vector<OpenName> open;
  const auto close = [&] {
    const OpenName name = open.back();
    open.pop_back();
    result[name.position] = std::min(name.earliestBeginning, name.earliestContinuing);
    if (!open.empty()) open.back().earliestContinuing = std::min(open.back().earliestContinuing, name.earliestContinuing);
  };
  for (const std::uint32_t k : order) {
    while (!open.empty() && !keys[k].starts_with(keys[open.back().position])) close();
    const std::uint32_t below =
        open.empty() ? kNoMatchingName : std::min(open.back().earliestBeginning, open.back().position);
    open.push_back({k, below, k});
  }
  while (!open.empty()) close();
  return result;
}

}  // namespace vex
