// Feeds arbitrary bytes to vexrun --check's reading of one script, as a
// compiled script from any file may hold them.  It must never read outside
// the script, and every problem must belong to an instruction inside it.

#include "common/compiled_script_writer.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "authoring/check/asset_checker.h"
#include "authoring/check/script_checker.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> script(data, size);
  vex::CompiledScriptWriter writer;
  writer.add("a.txt", script);
  const auto header = vex::CompiledScriptHeader::parse(writer.link());
  if (!header) std::abort();
  // A folder that does not exist: every file lookup fails at once.
  static vex::SdlPictureDecoder decoder;
  vex::AssetChecker assets(vex::GamePath("/nonexistent/vex-fuzz"), decoder);
  for (const vex::ScriptProblem& problem : vex::ScriptChecker(*header, assets, nullptr).check(script)) {
    if (problem.offset >= size || problem.text.empty()) std::abort();
  }
  return 0;
}
