#pragma once

// Links the intermediate files of the listed sources, in list order, into
// the compiled script <output name>.asm.  The directory names each script by
// its source name as listed.

#include "common/game_path.h"
#include "boxes/box_reporter.h"

#include <span>
#include <string>
#include <string_view>

namespace vex::sclm {

class Linker {
 public:
  // The output name keeps at most this many bytes before ".asm".
  static constexpr std::size_t kMaxOutputName = 255;

  explicit Linker(BoxReporter& reporter) : reporter_(reporter) {}

  // False after a box titled "おおっと".  The compiled file is replaced only
  // when it was written whole; otherwise an old one stays as it was.
  bool link(const GamePath& folder, std::span<const std::string> sourceNames, std::string_view outputName);

 private:
  bool report(std::string_view text);

  BoxReporter& reporter_;
};

}  // namespace vex::sclm
