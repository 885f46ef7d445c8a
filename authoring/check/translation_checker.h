#pragma once

// vexrun --check --language LANG: what a player of the translation
// translations/LANG.po would see in the original, one line each, named by
// the PO file's line ("translations/fr.po:12: untranslated: ..."): entries
// left empty or fuzzy, entries that name no text of the game (made for
// another version of it), texts of the game the file has no entry for, and
// pages whose translation does not fit the message window and goes on on a
// fresh page (a page told by the instructions as they follow each other in
// the script, from one new page to the next).

#include "compiler/decompile/linked_game.h"
#include "player/language/game_language.h"

#include <string>
#include <vector>

namespace vex {

// `language` plays the translation to check.
std::vector<std::string> checkTranslation(const sclm::LinkedGame& game, const GameLanguage& language);

}  // namespace vex
