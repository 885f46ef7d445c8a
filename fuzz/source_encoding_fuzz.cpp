// Feeds arbitrary bytes to the source decoding of the compilers in each
// encoding.  Shift-JIS passes through unchanged; a UTF-8 reading either
// fails with a line inside the source or keeps every line end, so that the
// lines the translator counts are the author's lines.

#include "compiler/source/source_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

using vex::sclm::SourceEncoding;

long lineFeeds(std::span<const std::uint8_t> bytes) { return std::count(bytes.begin(), bytes.end(), '\n'); }

void check(std::span<const std::uint8_t> source, SourceEncoding encoding) {
  const vex::sclm::ShiftJisSource result = vex::sclm::toShiftJis(source, encoding);
  if (result.error) {
    if (!result.bytes.empty() || result.error->lineNumber > lineFeeds(source) + 1) std::abort();
    return;
  }
  if (lineFeeds(result.bytes) != lineFeeds(source)) std::abort();
  const bool passedThrough = std::ranges::equal(result.bytes, source);
  if (encoding == SourceEncoding::ShiftJis && !passedThrough) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> source(data, size);
  for (const SourceEncoding encoding : {SourceEncoding::Auto, SourceEncoding::ShiftJis, SourceEncoding::Utf8}) {
    check(source, encoding);
  }
  return 0;
}
