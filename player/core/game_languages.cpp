// The Game's choice of the language it plays in: at start-up from
// --language or the language file, and from the language menu.

#include "player/core/game.h"
#include "player/persist/language_file.h"

namespace vex {

bool Game::chooseLanguage(std::string_view code) {
  const bool chosen = language_.choose(code);
  FileNameMap languageFiles;
  if (language_.translates()) languageFiles = [this](std::string_view name) { return language_.fileName(name); };
  images_.loader().setFileNames(languageFiles);
  wavePlayer_.setFileNames(languageFiles);
  midiPlayer_.setFileNames(languageFiles);
  const auto& languages = language_.available();
  for (std::size_t position = 0; position < languages.size(); ++position)
    menu_.setChecked(MenuModel::languageId(position), languages[position].code == language_.code());
  if (!scriptRunner_.windowTitle().empty()) scriptRunner_.setWindowTitle(scriptRunner_.windowTitle());
  messageWindow_.languageChanged();
  if (currentScene_ == &clickWaitScene_) clickWaitScene_.placeMarkAgain();
  if (currentScene_ == &choiceScene_) choiceScene_.showRowsAgain();
  // Without a catalogue for the language the player's own texts are Japanese.
  if (interfaceFollowsLanguage_) setInterfaceLanguage(language_.code());
  return chosen;
}

void Game::chooseLanguageFromMenu(std::size_t position) {
  const auto& languages = language_.available();
  if (position >= languages.size()) return;
  chooseLanguage(languages[position].code);
  const GamePath folder(stateFolder_);
  LanguageChoice choice = readLanguageFile(folder).value_or(LanguageChoice{});
  choice.game = language_.code();
  writeLanguageFile(folder, choice);
}

void Game::chooseStartLanguage() {
  if (!language_.hasTranslations() && !startLanguage_) return;
  const auto kept = readLanguageFile(GamePath(stateFolder_));
  chooseLanguage(startLanguage_ ? *startLanguage_ : kept ? kept->game : std::string());
}

}  // namespace vex
