#pragma once

// The labels of one source file and the jumps that refer to them.  Jumps may
// come before their label; they are resolved when the file has been read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex::sclm {

class LabelTable {
 public:
  // A file defines at most this many labels; later ones stay undefined.
  static constexpr std::size_t kMaxLabels = 255;

  struct Reference {
    std::string name;
    std::size_t targetOffset;  // where the 4-byte target lies in the script
    int lineNumber;
  };

  void clear();

  bool isDefined(std::string_view name) const;
  // Defines a label whose jumps land at `value`.  False, and nothing
  // defined, once the table holds kMaxLabels labels.
  bool define(std::string_view name, std::uint32_t value);
  std::optional<std::uint32_t> valueOf(std::string_view name) const;

  void addReference(std::string_view name, std::size_t targetOffset, int lineNumber);
  // In the order recorded.
  const std::vector<Reference>& references() const { return references_; }

 private:
  std::map<std::string, std::uint32_t, std::less<>> labels_;
  std::vector<Reference> references_;
};

}  // namespace vex::sclm
