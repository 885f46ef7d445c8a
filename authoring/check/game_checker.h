#pragma once

// vexrun --check: reads a game folder's compiled script without playing it
// and lists every problem a player would meet, one line each.  A problem is
// told by its source line ("start.txt:12: ...") when the script's source
// lies beside the compiled script and still compiles to it, and otherwise
// by the script's name and the instruction's offset ("start.txt offset
// 40: ...").  With sources named, it compiles them in memory instead and
// checks what they compile to, once they compile without an error.  A
// source saved since the compiled script was written is said to be so, and
// names the labels while it defines as many.  Scripts the first one linked
// never loads, directly or through others, are told too.

#include "common/compiled_script.h"
#include "common/game_path.h"
#include "player/platform/sdl_image/sdl_picture_decoder.h"
#include "compiler/source/source_encoding.h"
#include "authoring/check/asset_checker.h"
#include "authoring/check/source_compiler.h"

#include <cstdio>
#include <span>
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace vex {

class GameLanguage;

class GameChecker {
 public:
  explicit GameChecker(const std::filesystem::path& gameFolder);

  // Every problem, script by script in directory order; lines in UTF-8.
  // Like the player, it reads the first "*.asm" in name order, and says on
  // stderr which one when there are several.
  std::vector<std::string> check();
  // Every compile error of the sources (vexrun --check --sources), or when
  // there is none, every problem of what they compile to, told by the files
  // as named here.
  std::vector<std::string> checkSources(const std::vector<std::filesystem::path>& files, sclm::SourceEncoding encoding);
  // After the game's own problems, those of the translation `language`
  // plays (see translation_checker.h).
  void setLanguage(const GameLanguage* language) { language_ = language; }

 private:
  // Every script of the compiled script `image`, named `imageName` in
  // messages.  The scripts' sources are those compiled, in link order, or
  // without them, the sources beside the game that still compile to them.
  // Its strings are masked with `mask`.
  void checkImage(std::vector<std::uint8_t> image, const std::string& imageName, const CompiledSources* compiled,
                  TextMask mask);
  void checkTranslationOf(std::span<const std::uint8_t> image);
  // A value of the game's settings file that the player takes as damaged.
  void checkSettings();

  std::optional<SourceMap> editedSource(std::string_view scriptName);

  GamePath folder_;
  // The compiled script file being checked, when it is one.
  std::optional<std::filesystem::path> compiledScript_;
  SdlPictureDecoder decoder_;
  AssetChecker assets_;
  std::vector<std::string> problems_;
  const GameLanguage* language_ = nullptr;
};

// Prints the problems to `out` and a summary to stderr; 0 with no problems,
// 1 with some.
int reportProblems(const std::vector<std::string>& problems, std::FILE* out);

}  // namespace vex
