// The CP932 conversions through the C library's iconv.

#include "common/sjis.h"

#include <iconv.h>

namespace vex {
namespace {

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (isOpen()) iconv_close(descriptor_);
  }

  // Converts the whole input or nothing: an invalid or unmappable sequence
  // fails the conversion rather than being skipped.
  std::optional<std::string> convert(std::string_view input) const {
    if (!isOpen()) return std::nullopt;
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    // One input byte never yields more than three UTF-8 bytes.
    std::string output(input.size() * 3 + 4, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
  }

 private:
  bool isOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t descriptor_;
};

}  // namespace

std::optional<std::string> cp932ToUtf8(std::string_view cp932) {
  thread_local const Converter converter("UTF-8", "CP932");
  return converter.convert(cp932);
}

std::optional<std::string> utf8ToCp932(std::string_view utf8) {
  thread_local const Converter converter("CP932", "UTF-8");
  return converter.convert(utf8);
}

}  // namespace vex
