#include "common/script_name_index.h"

#include "common/sjis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace vex {
namespace {

// The lookup the index stands for, one name at a time.
std::uint32_t firstMatchByWalking(const std::vector<std::string_view>& names, std::string_view name) {
  if (name.empty()) return kNoMatchingName;
  for (std::uint32_t k = 0; k < names.size(); ++k) {
    const std::size_t common = std::min(name.size(), names[k].size());
    if (!names[k].empty() && equalsIgnoringAsciiCase(name.substr(0, common), names[k].substr(0, common))) return k;
  }
  return kNoMatchingName;
}

TEST(ScriptNameIndexTest, AnswersAsTheWalkOverTheDirectoryDoes) {
  // Letters in both cases, and a lead byte whose second byte looks like a
  // letter but is compared exactly.
  const std::string alphabet[] = {"a", "A", "b", "\x82\x61", "\x82\x41", "\x82"};
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> stored;
    for (int k = 0; k < 60; ++k) {
      std::string name;
      const int characters = int(random() % 5);
      for (int c = 0; c < characters; ++c) name += alphabet[random() % std::size(alphabet)];
      stored.push_back(name);
    }
    const std::vector<std::string_view> names(stored.begin(), stored.end());
    const std::vector<std::uint32_t> index = firstMatchingNames(names);
    for (std::size_t k = 0; k < names.size(); ++k) {
      ASSERT_EQ(index[k], firstMatchByWalking(names, names[k])) << "round " << round << ", name " << k;
    }
  }
}

}  // namespace
}  // namespace vex
