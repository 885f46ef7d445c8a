/*
 * Reads the arguments once from left to right into one options record; the first mistake ends the
 * walk and its description is returned in place of the record.
 */
#include "player/app/player_command_line.h"

#include "player/persist/language_file.h"

namespace vex {

std::variant<PlayerCommandLine, std::string> parsePlayerCommandLine(int argc, const char* const* argv) {
  PlayerCommandLine options;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "-h" || argument == "--help") {
      options.help = true;
    } else if (argument == "--watch") {
      options.watch = true;
    } else if (argument == "--ui-language") {
      // Tested before ++k, because argv[argc] is null and no string can be built from it.
      if (k + 1 == argc) return std::string("--ui-language needs a language, such as en");
      options.uiLanguage = argv[++k];
    } else if (argument == "--language") {
      if (k + 1 == argc) return std::string("--language needs a language, such as fr");
      options.language = argv[++k];
      // An empty value skips the code check, since it asks for the untranslated original.
      if (!options.language->empty() && !isLanguageCode(*options.language))
        return "--language takes a gettext language code, such as fr or zh_CN";
    } else if (argument == "--start") {
      if (k + 1 == argc) return std::string("--start needs a place, such as start.txt:12");
      options.startPlace = argv[++k];
    } else if (argument.starts_with("-")) {
      return "unknown option " + std::string(argument);
    } else if (options.gameFolder) {
      // The optional folder doubles as the mark that one was already given.
      return "one game folder only, not also " + std::string(argument);
    } else {
      options.gameFolder = argument;
    }
  }
  return options;
}

}  // namespace vex
