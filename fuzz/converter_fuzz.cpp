// Feeds arbitrary bytes to the script converter as a source file.  Whatever
// it accepts must be a well-formed script: every instruction steps cleanly,
// every jump lands inside the script, and the last byte is the closing end.

#include "common/binary_io.h"
#include "common/compiled_script.h"
#include "compiler/convert/script_translator.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

using vex::Opcode;
using vex::sclm::Command;
using vex::sclm::CommandKeywords;
using vex::sclm::ToolVariant;

// The first byte chooses the variant and a few unusual keyword settings.
CommandKeywords keywordsFor(std::uint8_t choice) {
  CommandKeywords keywords;
  if (choice & 2) {
    keywords.setKeyword(Command::Quote, "\"");
  }
  if (choice & 4) {
    keywords.setKeyword(Command::Title, "");
  }
  if (choice & 8) {
    keywords.setKeyword(Command::NewLine, "w");
  }
  return keywords;
}

void checkScript(std::span<const std::uint8_t> script) {
  if (script.empty() || script.back() != 0) {
    std::abort();
  }
  for (std::size_t at = 0; at < script.size();) {
    const auto length = vex::instructionLength(script, at);
    if (!length) {
      std::abort();
    }
    const auto opcode = static_cast<Opcode>(script[at]);
    if (opcode == Opcode::LabelJump || opcode == Opcode::MenuItem) {
      const auto target = vex::getU32(script, at + 1);
      if (!target || *target >= script.size()) {
        std::abort();
      }
    }
    at += *length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const ToolVariant variant = data[0] & 1 ? ToolVariant::Razodize : ToolVariant::Sclm2;
  vex::sclm::ScriptTranslator translator(variant, keywordsFor(data[0]));
  const vex::sclm::Translation translation = translator.translate({data + 1, size - 1});
  if (!translation.error) {
    checkScript(translation.script);
  }
  return 0;
}
