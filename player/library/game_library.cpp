/*
 * Keeps the list of added games in memory and stores it as JSON. load replaces the list from the
 * file and addFolder extends it; both pass a new entry through contains, to keep out duplicates,
 * and lookAgain, to read its title and picture from the folder. The methods that change the list
 * touch memory alone, so a change outlasts the run just when save is called after it. Games are
 * addressed by their index in games().
 */
#include "player/library/game_library.h"

#include "player/library/game_folder.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>

#include <algorithm>

namespace vex {
namespace {

constexpr int kFormatVersion = 1;

QString pathText(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }
std::filesystem::path pathOf(const QString& text) { return QFile::encodeName(text).toStdString(); }

QJsonObject optionsObject(const GameOptions& game) {
  const ReadingAidOptions& options = game.readingAids;
  return {{"uiLanguage", QString::fromStdString(game.uiLanguage)},
          {"textToClipboard", options.textToClipboard},
          {"textToWebSocket", options.textToWebSocket},
          {"webSocketPort", options.webSocketPort},
          {"readAloud", options.readAloud},
          {"speechRate", options.speechRate}};
}

// An absent or wrongly typed value falls back to its default, and numbers are brought into range:
// port 70000 becomes 65535, rate 250 becomes 100.
GameOptions optionsOf(const QJsonObject& object) {
  GameOptions game;
  game.uiLanguage = object["uiLanguage"].toString().toStdString();
  ReadingAidOptions& options = game.readingAids;
  options.textToClipboard = object["textToClipboard"].toBool();
  options.textToWebSocket = object["textToWebSocket"].toBool();
  options.webSocketPort = std::clamp(object["webSocketPort"].toInt(ReadingAidOptions::kDefaultWebSocketPort), 1, 65535);
  options.readAloud = object["readAloud"].toBool();
  options.speechRate = std::clamp(object["speechRate"].toInt(), ReadingAidOptions::kSlowestSpeechRate,
                                  ReadingAidOptions::kFastestSpeechRate);
  return game;
}

QJsonObject gameObject(const LibraryGame& game) {
  QJsonObject object{{"folder", pathText(game.folder)},
                     {"title", QString::fromStdString(game.title)},
                     {"options", optionsObject(game.options)}};
  // The key is left out for a game not played yet, which gameOf tells apart from a time of 0. The
  // cast picks one QJsonValue constructor where std::int64_t is long.
  if (game.lastPlayed) object["lastPlayed"] = qint64(*game.lastPlayed);
  return object;
}

LibraryGame gameOf(const QJsonObject& object) {
  LibraryGame game;
  game.folder = pathOf(object["folder"].toString());
  game.title = object["title"].toString().toStdString();
  if (object.contains("lastPlayed")) game.lastPlayed = object["lastPlayed"].toInteger();
  game.options = optionsOf(object["options"].toObject());
  return game;
}

}  // namespace

std::filesystem::path GameLibrary::defaultFile() {
  return pathOf(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "vex091" / "library.json";
}

bool GameLibrary::load() {
  games_.clear();
  QFile file(pathText(file_));
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) {
    file.close();
    keepAside();
    return false;
  }
  for (const QJsonValue value : document.object()["games"].toArray()) {
    LibraryGame game = gameOf(value.toObject());
    // An entry that is not an object turns into an empty one, has no folder and is skipped; of two
    // entries for one folder the first stays.
    if (game.folder.empty() || contains(game.folder)) continue;
    lookAgain(game);
    games_.push_back(std::move(game));
  }
  return true;
}

bool GameLibrary::save() const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  QJsonArray games;
  for (const LibraryGame& game : games_) games.append(gameObject(game));
  QSaveFile file(pathText(file_));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = QJsonDocument(QJsonObject{{"version", kFormatVersion}, {"games", games}}).toJson();
  // After a short write commit is not reached, and QSaveFile leaves the old file as it was.
  return file.write(bytes) == bytes.size() && file.commit();
}

std::size_t GameLibrary::addFolder(const std::filesystem::path& chosen) {
  std::size_t added = 0;
  for (const std::filesystem::path& found : gameFoldersIn(chosen)) {
    std::error_code error;
    // Links and dots are resolved so that contains, which compares plain paths, knows a folder
    // again: with a an ordinary folder, /games/a/../b is stored as /games/b.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(found), error);
    if (error || contains(folder)) continue;
    LibraryGame game;
    game.folder = folder;
    lookAgain(game);
    games_.push_back(std::move(game));
    ++added;
  }
  return added;
}

void GameLibrary::refresh() {
  for (LibraryGame& game : games_) lookAgain(game);
}

// Later games move down by one, so an index taken before the call may name another game. An index
// past the end is ignored, as in the two methods below.
void GameLibrary::remove(std::size_t index) {
  if (index < games_.size()) games_.erase(games_.begin() + std::ptrdiff_t(index));
}

void GameLibrary::markPlayed(std::size_t index, std::int64_t now) {
  if (index < games_.size()) games_[index].lastPlayed = now;
}

void GameLibrary::setOptions(std::size_t index, const GameOptions& options) {
  if (index < games_.size()) games_[index].options = options;
}

void GameLibrary::keepAside() const {
  std::filesystem::path aside = file_;
  // This appends to the file name, where /= would add a path component.
  aside += ".unreadable";
  std::error_code ignored;
  std::filesystem::rename(file_, aside, ignored);
}

bool GameLibrary::contains(const std::filesystem::path& folder) const {
  return std::any_of(games_.begin(), games_.end(), [&](const LibraryGame& game) { return game.folder == folder; });
}

// A folder without a summary is marked missing and leaves title and picture alone. An empty title
// also keeps the earlier one, but the picture is replaced even by an empty name.
void GameLibrary::lookAgain(LibraryGame& game) {
  const auto summary = summariseGameFolder(game.folder);
  game.missing = !summary;
  if (!summary) return;
  if (!summary->title.empty()) game.title = summary->title;
  game.titlePicture = summary->titlePicture;
}

}  // namespace vex
