#pragma once

// The game library: the games added, each with its title picture, its
// window title, its folder and when it was last played (or that its folder
// has gone); "Add game folder…", "Remove", "Options…" and "Play", which a
// double click or Return on a game does too.  Every change is written to
// the library's file at once.

#include "player/library/game_library.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace vex {

struct LibraryActions {
  // The folder the player picks in the desktop's folder dialog; empty when cancelled.
  std::function<QString(QWidget* parent)> chooseFolder;
  // Starts the player with these arguments; false when it could not start.
  std::function<bool(const QStringList& arguments)> play;
  // Why the speech service cannot read aloud, if it cannot.
  std::function<std::optional<std::string>()> speechUnavailable;
  // Seconds since the epoch.
  std::function<std::int64_t()> now;
  // Shows the options dialog and returns the options chosen, nullopt when
  // cancelled.
  std::function<std::optional<GameOptions>(QWidget* parent, const LibraryGame& game,
                                                 const std::optional<std::string>& speechUnavailable)>
      editOptions;
};

// The desktop's own: the folder dialog (a portal where one runs), the
// program `player` started for each game with `playerArguments` before the
// game's own, the speech service asked, the clock.
LibraryActions desktopLibraryActions(const QString& player, const QStringList& playerArguments);

class LibraryWindow : public QWidget {
 public:
  LibraryWindow(GameLibrary& library, LibraryActions actions, QWidget* parent = nullptr);

  void addFolder();
  void removeSelected();
  void editSelectedOptions();
  void playSelected();

  // What the line under the list says.
  QString status() const;

 protected:
  // Back to the window: the folders are looked at again.
  void changeEvent(QEvent* event) override;

 private:
  QPushButton* addButton(const char* text, const char* name);
  void showGames(std::optional<int> selected);
  std::optional<std::size_t> selection() const;
  void updateButtons();
  void save();
  void setStatus(const QString& text);

  GameLibrary& library_;
  LibraryActions actions_;
  QListWidget* list_;
  QLabel* status_;
  QPushButton* remove_;
  QPushButton* options_;
  QPushButton* play_;
};

}  // namespace vex
