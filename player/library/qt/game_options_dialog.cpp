/*
 * Builds the form for one game's options and reads it back as a GameOptions. The constructor fills
 * the widgets from the options given, and options() collects their present values; nothing is
 * written back to the game passed in. The port and rate boxes are enabled along with their check
 * boxes. Reading aloud has a second path: without a speech service its box is off and disabled,
 * and the game's own setting is kept aside.
 */
#include "player/library/qt/game_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vex {
namespace {

QCheckBox* checkBox(const char* text, const char* name, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromUtf8(text), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

QSpinBox* spinBox(const char* name, int lowest, int highest, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // The range goes first: a new QSpinBox runs from 0 to 99 and would cut port 6677 to 99.
  box->setRange(lowest, highest);
  box->setValue(value);
  return box;
}

}  // namespace

// The widgets have this dialog as their parent, which deletes them with itself.
GameOptionsDialog::GameOptionsDialog(const QString& title, const GameOptions& game,
                                     const std::optional<std::string>& speechUnavailable, QWidget* parent)
    : QDialog(parent) {
  const ReadingAidOptions& options = game.readingAids;
  setWindowTitle(QString::fromUtf8("Options of %1").arg(title));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  language_ = new QLineEdit(QString::fromStdString(game.uiLanguage), this);
  language_->setObjectName(QStringLiteral("languageBox"));
  language_->setPlaceholderText(QStringLiteral("ja"));
  form->addRow(QString::fromUtf8("&Menus and boxes in (a gettext code such as en):"), language_);

  clipboard_ = checkBox("Each message to the &clipboard", "clipboardBox", options.textToClipboard, this);
  form->addRow(clipboard_);
  webSocket_ = checkBox("Each message to a local &WebSocket", "webSocketBox", options.textToWebSocket, this);
  form->addRow(webSocket_);
  port_ = spinBox("portBox", 1, 65535, options.webSocketPort, this);
  form->addRow(QString::fromUtf8("WebSocket &port on 127.0.0.1:"), port_);
  // toggled is sent on a change alone, so the starting state is set by hand.
  port_->setEnabled(webSocket_->isChecked());
  connect(webSocket_, &QCheckBox::toggled, port_, &QWidget::setEnabled);

  readAloud_ = checkBox("&Read each message aloud", "readAloudBox", options.readAloud && !speechUnavailable, this);
  form->addRow(readAloud_);
  rate_ = spinBox("rateBox", ReadingAidOptions::kSlowestSpeechRate, ReadingAidOptions::kFastestSpeechRate,
                  options.speechRate, this);
  form->addRow(QString::fromUtf8("Speech r&ate (-100 to 100):"), rate_);
  rate_->setEnabled(readAloud_->isChecked());
  connect(readAloud_, &QCheckBox::toggled, rate_, &QWidget::setEnabled);
  if (speechUnavailable) {
    readAloud_->setEnabled(false);
    rate_->setEnabled(false);
    auto* reason = new QLabel(QString::fromUtf8("No speech service: %1").arg(QString::fromStdString(*speechUnavailable)), this);
    reason->setObjectName(QStringLiteral("speechReason"));
    reason->setWordWrap(true);
    form->addRow(reason);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // options() needs both, since without a service the box was shown unchecked and no longer tells
  // what the game had.
  speechUnavailable_ = speechUnavailable.has_value();
  keptReadAloud_ = options.readAloud;
}

// Disabled boxes are read as well, so a port or rate survives while its aid is off.
GameOptions GameOptionsDialog::options() const {
  GameOptions game;
  // Blank text comes out empty, which stands for the original Japanese; the placeholder is not
  // part of text().
  game.uiLanguage = language_->text().trimmed().toStdString();
  ReadingAidOptions& options = game.readingAids;
  options.textToClipboard = clipboard_->isChecked();
  options.textToWebSocket = webSocket_->isChecked();
  options.webSocketPort = port_->value();
  // An option the service cannot serve now stays as the game had it.
  options.readAloud = speechUnavailable_ ? keptReadAloud_ : readAloud_->isChecked();
  options.speechRate = rate_->value();
  return game;
}

}  // namespace vex
