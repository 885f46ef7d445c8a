/*
 * Draws the library as a list and turns buttons, Return and double clicks into changes to the
 * library or a start of the player. Removing, editing and playing first ask selection() for the
 * game, then change the library and save it; where a row would look different, showGames()
 * rebuilds the list. Whatever needs the desktop goes through the LibraryActions functions, so a
 * test can put its own in their place. A row's number is also the game's index in the library, so
 * the list must not be sorted or filtered by itself.
 */
#include "player/library/qt/library_window.h"

#include "player/library/qt/game_thumbnail.h"
#include "player/library/qt/game_options_dialog.h"
#include "player/reading_aids/speech_reader.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

namespace vex {
namespace {

// Decodes the path's raw bytes as Qt decodes file names; addFolder() goes the other way with
// QFile::encodeName, so the two must stay a pair.
QString pathText(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

// A game without a title goes by its folder's last component: "/games/one" shows as "one".
QString displayTitle(const LibraryGame& game) {
  return game.title.empty() ? pathText(game.folder.filename()) : QString::fromStdString(game.title);
}

// A missing folder is reported before any last play, since it is what keeps the game from
// starting.
QString lastPlayedText(const LibraryGame& game) {
  if (game.missing) return QString::fromUtf8("Folder missing");
  if (!game.lastPlayed) return QString::fromUtf8("Never played");
  const QDateTime when = QDateTime::fromSecsSinceEpoch(*game.lastPlayed);
  return QString::fromUtf8("Last played %1").arg(QLocale().toString(when, QLocale::ShortFormat));
}

// The row's text is three lines: title, folder, last play. A game without a picture gives a null
// icon, and the text still stands.
QListWidgetItem* itemFor(const LibraryGame& game) {
  auto* item = new QListWidgetItem(QIcon(gameThumbnail(game)),
                                   displayTitle(game) + '\n' + pathText(game.folder) + '\n' + lastPlayedText(game));
  if (game.missing) item->setForeground(Qt::gray);
  return item;
}

// The dialog lives on the stack while exec() runs its own event loop, so its options are read
// before it goes, and only when it was accepted.
std::optional<GameOptions> showOptionsDialog(QWidget* parent, const LibraryGame& game,
                                             const std::optional<std::string>& speechUnavailable) {
  GameOptionsDialog dialog(displayTitle(game), game.options, speechUnavailable, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.options();
}

}  // namespace

LibraryActions desktopLibraryActions(const QString& player, const QStringList& playerArguments) {
  LibraryActions actions;
  actions.chooseFolder = [](QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, QString::fromUtf8("Add game folder"), QDir::homePath());
  };
  // Copies of the program and its arguments are held in the function, which is called long after
  // desktopLibraryActions() has returned. The player starts detached, so closing the library does
  // not end a running game.
  actions.play = [player, playerArguments](const QStringList& arguments) {
    return QProcess::startDetached(player, playerArguments + arguments);
  };
  actions.speechUnavailable = []() -> std::optional<std::string> {
    std::string reason;
    if (speechServiceAnswers(reason)) return std::nullopt;
    return reason;
  };
  actions.now = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  actions.editOptions = showOptionsDialog;
  return actions;
}

// The list, the status line and the buttons are made before the first showGames(), because that
// call fills the list and sets the buttons' state. The connections come before it too, so
// selecting the first row already passes through updateButtons().
LibraryWindow::LibraryWindow(GameLibrary& library, LibraryActions actions, QWidget* parent)
    : QWidget(parent), library_(library), actions_(std::move(actions)) {
  setWindowTitle(QString::fromUtf8("VEX-091 Player — Game library"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("gameList"));
  list_->setIconSize(kThumbnailSize);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setMinimumSize(560, 420);
  layout->addWidget(list_);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  layout->addWidget(status_);

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addWidget(addButton("&Add game folder…", "addButton"));
  buttons->addWidget(remove_ = addButton("&Remove", "removeButton"));
  buttons->addWidget(options_ = addButton("&Options…", "optionsButton"));
  buttons->addStretch();
  buttons->addWidget(play_ = addButton("&Play", "playButton"));
  play_->setDefault(true);

  // The add button has no member, as its state never changes; it is found by the object name it
  // was given above.
  connect(findChild<QPushButton*>(QStringLiteral("addButton")), &QPushButton::clicked, this, [this] { addFolder(); });
  connect(remove_, &QPushButton::clicked, this, [this] { removeSelected(); });
  connect(options_, &QPushButton::clicked, this, [this] { editSelectedOptions(); });
  connect(play_, &QPushButton::clicked, this, [this] { playSelected(); });
  // A double click and Return both activate an item.
  connect(list_, &QListWidget::itemActivated, this, [this] { playSelected(); });
  connect(list_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });

  showGames(library_.games().empty() ? std::nullopt : std::optional<int>(0));
  if (library_.games().empty()) setStatus(QString::fromUtf8("No games yet: add a game folder, or a folder of games."));
  list_->setFocus();
}

QPushButton* LibraryWindow::addButton(const char* text, const char* name) {
  auto* button = new QPushButton(QString::fromUtf8(text), this);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The count before adding is the row of the first new game, as new games go to the end: with 3
// games there, adding a folder of 2 selects row 3. A cancelled dialog gives an empty string and
// changes nothing.
void LibraryWindow::addFolder() {
  const QString chosen = actions_.chooseFolder(this);
  if (chosen.isEmpty()) return;
  const std::size_t before = library_.games().size();
  const std::size_t added = library_.addFolder(QFile::encodeName(chosen).toStdString());
  if (added == 0) {
    setStatus(QString::fromUtf8("No new game in %1: a game folder holds a compiled script (*.asm).").arg(chosen));
    return;
  }
  save();
  showGames(int(before));
  setStatus(added == 1 ? QString::fromUtf8("Added 1 game.") : QString::fromUtf8("Added %1 games.").arg(added));
}

void LibraryWindow::removeSelected() {
  const auto index = selection();
  if (!index) return;
  // The title is copied before the removal, as the entry is gone by the time the status names it.
  const QString title = displayTitle(library_.games()[*index]);
  library_.remove(*index);
  save();
  // Selection stays at the same row, which now holds the next game, or moves to the new last one:
  // removing row 2 of 3 leaves 2 games, and min(2, 1) selects row 1. The empty case is split off
  // because size() - 1 would wrap around at zero.
  showGames(library_.games().empty() ? std::nullopt : std::optional<int>(std::min(*index, library_.games().size() - 1)));
  setStatus(QString::fromUtf8("Removed %1 from the library; its folder is left as it is.").arg(title));
}

// No rebuild follows, since a row shows nothing of the options.
void LibraryWindow::editSelectedOptions() {
  const auto index = selection();
  if (!index) return;
  const auto options = actions_.editOptions(this, library_.games()[*index], actions_.speechUnavailable());
  if (!options) return;
  library_.setOptions(*index, *options);
  save();
}

void LibraryWindow::playSelected() {
  const auto index = selection();
  if (!index) return;
  const LibraryGame& game = library_.games()[*index];
  // The disabled Play button does not stop Return or a double click, which arrive here directly,
  // so the folder is checked again.
  if (game.missing) {
    setStatus(QString::fromUtf8("The folder %1 is missing.").arg(pathText(game.folder)));
    return;
  }
  QStringList arguments;
  for (const std::string& argument : commandLineOf(game.options)) arguments << QString::fromStdString(argument);
  // The folder goes last, after the options.
  arguments << pathText(game.folder);
  if (!actions_.play(arguments)) {
    setStatus(QString::fromUtf8("The player could not be started."));
    return;
  }
  // Only a player that started counts as a play; a failed start has returned above and leaves the
  // old time.
  library_.markPlayed(*index, actions_.now());
  save();
  showGames(int(*index));
  setStatus(QString::fromUtf8("Playing %1.").arg(displayTitle(game)));
}

QString LibraryWindow::status() const { return status_->text(); }

// Qt sends this event both when the window gains and when it loses activation, so isActiveWindow()
// picks out the gain. The selected row is read before the rebuild, which clears it.
void LibraryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  library_.refresh();
  const auto index = selection();
  showGames(index ? std::optional<int>(int(*index)) : std::nullopt);
}

// Clearing the list loses the current row, so the caller passes the one to select, or nullopt for
// none. The closing updateButtons() covers a rebuild that selects nothing.
void LibraryWindow::showGames(std::optional<int> selected) {
  list_->clear();
  for (const LibraryGame& game : library_.games()) list_->addItem(itemFor(game));
  if (selected) list_->setCurrentRow(*selected);
  updateButtons();
}

// Checked against the library rather than the list, because the library can already be shorter
// while the old rows are still shown, as in removeSelected(). Qt gives -1 when no row is current.
std::optional<std::size_t> LibraryWindow::selection() const {
  const int row = list_->currentRow();
  if (row < 0 || std::size_t(row) >= library_.games().size()) return std::nullopt;
  return std::size_t(row);
}

void LibraryWindow::updateButtons() {
  const auto index = selection();
  remove_->setEnabled(index.has_value());
  options_->setEnabled(index.has_value());
  // The index is tested first, so the library is not read without a selection.
  play_->setEnabled(index && !library_.games()[*index].missing);
}

void LibraryWindow::save() {
  if (!library_.save()) setStatus(QString::fromUtf8("The library could not be written."));
}

void LibraryWindow::setStatus(const QString& text) { status_->setText(text); }

}  // namespace vex
